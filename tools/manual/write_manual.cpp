// Writes the manual page jigsaw.6: the hand-written page with its OPTIONS and DEVELOPMENT
// OPTIONS sections made from the game's own option table, the one --help prints, so the two
// never disagree.
#include "app/options.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// The lines of the page that the options of each audience take the place of.
struct Section {
    OptionFor audience;
    std::string_view mark;
};
constexpr Section sections[] = {
    {OptionFor::Players, ".\\\" the options for players go here"},
    {OptionFor::Development, ".\\\" the development options go here"},
};

// Text as roff prints it: backslashes and hyphens escaped, no line read as a request.
std::string roff(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

// "window size in pixels" becomes "Window size in pixels."
std::string sentence(std::string_view help) {
    std::string s(help);
    if (!s.empty()) s[0] = char(std::toupper(static_cast<unsigned char>(s[0])));
    if (!s.empty() && s.back() != '.') s += '.';
    return roff(s);
}

std::string optionsSection(OptionFor audience) {
    std::string out;
    for (const OptionLine& line : optionTable()) {
        if (line.audience != audience) continue;
        out += ".TP\n";
        if (line.value)
            out += ".BI \"" + roff(line.name) + " \" " + roff(line.value) + "\n";
        else
            out += ".B " + roff(line.name) + "\n";
        out += sentence(line.help) + "\n";
    }
    if (!out.empty()) out.pop_back();
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <page template> <manual page>\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in.is_open()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const Section& section : sections) {
        const size_t mark = page.find(section.mark);
        if (mark == std::string::npos) {
            std::fprintf(stderr, "%s has no %s line\n", argv[1], std::string(section.mark).c_str());
            return 1;
        }
        page.replace(mark, section.mark.size(), optionsSection(section.audience));
    }
    std::ofstream out(argv[2], std::ios::binary);
    if (!(out << page).flush()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
