#include "convert/run/conversion_plan.h"

#include "convert/entries/playlist_names.h"

namespace tamvero {

namespace {

// A WPL document's name, as the rules test it.
bool DocumentNamed(NameRules rules, const PlanRequest& request, bool m3u) {
    if (rules == NameRules::Window && m3u) return EndsInFirstWpl(request.Output);
    // In any case, as the input's extension: "MUSIC.WPL".
    return EndsInFirstWplInAnyCase(request.Output);
}

// The side copy is of M3U8 text, beside a WPL document.
bool SideCopyWanted(NameRules rules, const PlanRequest& request, bool m3u) {
    if (!FactsOf(request.To).TakesSideCopy || !m3u || request.NoSideCopy) return false;
    if (rules == NameRules::Window) return NamesM3u8(request.Input);
    return NamesM3u8(request.Input) || request.From == PlaylistFormat::M3u8;
}

}  // namespace

ConversionPlan PlanConversion(NameRules rules, const PlanRequest& request) {
    const bool m3u = IsM3u(request.From);
    // Only a document named after its first extension has names to test.
    if (FactsOf(request.To).NamedToFirstExtension) {
        if (rules == NameRules::Window && m3u && !NamesPlaylist(request.Input))
            return {.Verdict = NamesVerdict::InputNamesNoPlaylist};
        if (!DocumentNamed(rules, request, m3u))
            return {.Verdict = NamesVerdict::OutputNotEndingInFirstWpl};
    }
    if (!SideCopyWanted(rules, request, m3u)) return {};
    return {.WantSideCopy = true, .SideCopyPath = SideCopyPath(request.Output)};
}

}  // namespace tamvero
