#pragma once

#include <gtest/gtest.h>

#include <string>

namespace tamvero::test {

// Names each case of a parameterised test after its row's `name`.
struct CaseName {
    template <typename Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return info.param.name;
    }
};

}  // namespace tamvero::test
