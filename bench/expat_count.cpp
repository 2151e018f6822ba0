// The floor under reading an XML playlist: a bare expat parse that only counts the elements,
// fed 1 MiB at a time. Usage: expat_count FILE
#include <expat.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    std::FILE* file = std::fopen(argv[1], "rb");
    if (!file) return 1;
    XML_Parser parser = XML_ParserCreate(nullptr);
    unsigned long long elements = 0;
    XML_SetUserData(parser, &elements);
    XML_SetStartElementHandler(parser, [](void* count, const XML_Char*, const XML_Char**) {
        ++*static_cast<unsigned long long*>(count);
    });
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), file);
        const bool last = read < buffer.size();
        if (XML_Parse(parser, buffer.data(), static_cast<int>(read), last) != XML_STATUS_OK) {
            std::fprintf(stderr, "%s\n", XML_ErrorString(XML_GetErrorCode(parser)));
            return 1;
        }
        if (last) break;
    }
    std::printf("%llu elements\n", elements);
    XML_ParserFree(parser);
    std::fclose(file);
    return 0;
}
