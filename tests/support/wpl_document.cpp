#include "wpl_document.h"

#include <vector>

#include "text_encoding.h"

namespace tamvero::testing {

namespace {

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool EndsWith(std::string_view s, std::string_view p) {
    return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}

std::string MarkupProblem(std::string_view value) {
    static const std::string_view kEntities[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '"' || value[i] == '<' || value[i] == '\r' || value[i] == '\n')
            return "raw markup byte in a value";
        if (value[i] != '&') continue;
        bool entity = false;
        for (auto e : kEntities) entity |= value.substr(i, e.size()) == e;
        if (!entity) return "an & that begins no entity";
    }
    return {};
}

}  // namespace

std::string ExpectedDocument(const std::string& title, const std::vector<std::string>& entries) {
    std::string text = "<?wpl version=\"1.0\" encoding=\"utf-8\"?>\r\n<smil><head><title>" + title +
                       "</title></head><body><seq>\r\n";
    for (const auto& entry : entries) text += "<media src=\"" + entry + "\"/>\r\n";
    return text + "</seq></body></smil>\r\n";
}

std::string WplDocumentProblem(std::string_view document, std::size_t& entries) {
    entries = 0;
    if (!IsValidUtf8(document)) return "not valid UTF-8";
    std::vector<std::string_view> lines;
    while (!document.empty()) {
        std::size_t end = document.find("\r\n");
        if (end == std::string_view::npos) return "a line without CR LF";
        lines.push_back(document.substr(0, end));
        document.remove_prefix(end + 2);
    }
    if (lines.size() < 3) return "fewer than three lines";
    if (lines.front() != "<?wpl version=\"1.0\" encoding=\"utf-8\"?>") return "wrong first line";
    std::string_view title = lines[1];
    if (!StartsWith(title, "<smil><head><title>") || !EndsWith(title, "</title></head><body><seq>"))
        return "wrong second line";
    title = title.substr(19, title.size() - 19 - 26);
    if (auto problem = MarkupProblem(title); !problem.empty()) return "title: " + problem;
    if (lines.back() != "</seq></body></smil>") return "wrong last line";
    for (std::size_t i = 2; i + 1 < lines.size(); ++i) {
        std::string_view entry = lines[i];
        if (!StartsWith(entry, "<media src=\"") || !EndsWith(entry, "\"/>"))
            return "malformed media line";
        entry = entry.substr(12, entry.size() - 15);
        if (entry.empty()) return "empty src";
        if (auto problem = MarkupProblem(entry); !problem.empty()) return "entry: " + problem;
        ++entries;
    }
    return {};
}

}  // namespace tamvero::testing
