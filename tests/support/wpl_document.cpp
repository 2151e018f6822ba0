/*
 * Builds the exact playlist text tests expect and checks a produced document in two passes. A line
 * pass splits the document on CR LF and compares the header, the start of the title line and the
 * footer. An expat pass then runs three callbacks that share one Parse record: Start checks each
 * element's place and collects media src values, End pops the element path, and Text gathers title
 * characters. Only the first problem found is kept. At the end, the number of src values must
 * equal the line count minus the three fixed lines.
 */
#include "wpl_document.h"

#include <expat.h>

#include <cstring>

namespace tamvero::test {

namespace {

constexpr std::string_view kHeader = "<?wpl version=\"1.0\" encoding=\"utf-8\"?>";
constexpr std::string_view kTitleStart = "<smil><head><title>";
constexpr std::string_view kTitleEnd = "</title></head><body><seq>";
constexpr std::string_view kFooter = "</seq></body></smil>";

// Reaches the callbacks through expat's user-data pointer; read is the result being filled.
struct Parse {
    ReadDocument* read;
    std::vector<std::string> path;  // the open elements
    bool inTitle = false;
};

void Start(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto& parse = *static_cast<Parse*>(data);
    std::string element = name;
    // kPlaces[i] is the exact path of open elements under which kNames[i] is allowed, so media is
    // accepted only inside smil, body, seq.
    static const std::vector<std::string> kPlaces[] = {
        {}, {"smil"}, {"smil", "head"}, {"smil"}, {"smil", "body"}, {"smil", "body", "seq"}};
    static const char* kNames[] = {"smil", "head", "title", "body", "seq", "media"};
    bool known = false;
    for (std::size_t i = 0; i < 6; ++i)
        if (element == kNames[i] && parse.path == kPlaces[i]) known = true;
    // Keeping only the first problem stops later, derived errors from hiding its message.
    if (!known && parse.read->problem.empty())
        parse.read->problem = "element " + element + " out of place";
    if (element == "media") {
        std::string source;
        bool found = false;
        // expat passes attributes as a null-ended array of name and value pairs, hence the step of
        // two.
        for (int i = 0; attributes[i]; i += 2) {
            if (std::strcmp(attributes[i], "src") == 0) {
                source = attributes[i + 1];
                found = true;
            }
        }
        if ((!found || source.empty()) && parse.read->problem.empty())
            parse.read->problem = "media without src";
        // Pushed even when src is missing, so sources always has one entry per media element.
        parse.read->sources.push_back(source);
    }
    parse.inTitle = element == "title";
    parse.path.push_back(element);
}

void End(void* data, const XML_Char*) {
    auto& parse = *static_cast<Parse*>(data);
    parse.path.pop_back();
    parse.inTitle = false;
}

void Text(void* data, const XML_Char* text, int length) {
    auto& parse = *static_cast<Parse*>(data);
    // expat decodes entities and may split text across calls, so appending gives the whole title
    // as a reader sees it: "A &amp; B" becomes "A & B".
    if (parse.inTitle) parse.read->title.append(text, static_cast<std::size_t>(length));
}

}  // namespace

std::string ExpectedDocument(const std::string& title, const std::vector<std::string>& entries) {
    std::string text = std::string(kHeader) + "\r\n" + std::string(kTitleStart) + title +
                       std::string(kTitleEnd) + "\r\n";
    for (const auto& entry : entries) text += "<media src=\"" + entry + "\"/>\r\n";
    return text + std::string(kFooter) + "\r\n";
}

ReadDocument ReadWplDocument(std::string_view document) {
    ReadDocument read;
    // The fixed lines, each ended by CR LF.
    std::vector<std::string_view> lines;
    // Every line, the last included, must end in CR LF: "a\r\nb" fails at "b".
    for (std::string_view rest = document; !rest.empty();) {
        std::size_t end = rest.find("\r\n");
        if (end == std::string_view::npos) {
            read.problem = "a line without CR LF";
            return read;
        }
        lines.push_back(rest.substr(0, end));
        rest.remove_prefix(end + 2);
    }
    // With two entries there are five lines: header, title line, the two media lines, and footer.
    // Only the start of the title line is compared because the title varies.
    if (lines.size() < 3 || lines.front() != kHeader ||
        lines[1].substr(0, kTitleStart.size()) != kTitleStart || lines.back() != kFooter) {
        read.problem = "the fixed lines are not in place";
        return read;
    }
    XML_Parser parser = XML_ParserCreate(nullptr);
    Parse parse{&read, {}, false};
    XML_SetUserData(parser, &parse);
    XML_SetElementHandler(parser, Start, End);
    XML_SetCharacterDataHandler(parser, Text);
    // The final flag 1 treats this call as the whole document.
    if (XML_Parse(parser, document.data(), static_cast<int>(document.size()), 1) ==
        XML_STATUS_ERROR) {
        read.problem = std::string("not well-formed: ") +
                       XML_ErrorString(XML_GetErrorCode(parser)) + " at line " +
                       std::to_string(XML_GetCurrentLineNumber(parser));
    }
    XML_ParserFree(parser);
    // Lines minus three gives the media lines, so five lines need two src values. This is checked
    // only when nothing else failed, because an aborted parse leaves sources partial.
    if (read.problem.empty() && read.sources.size() != lines.size() - 3)
        read.problem = "not one media element a line";
    return read;
}

std::string WplDocumentProblem(std::string_view document, std::size_t& entries) {
    ReadDocument read = ReadWplDocument(document);
    // entries is set even when a problem is returned.
    entries = read.sources.size();
    return read.problem;
}

}  // namespace tamvero::test
