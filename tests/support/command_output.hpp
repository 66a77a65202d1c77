// What a shell command writes to standard output, for tests that run
// tools (tmux, pdftotext, X clients) and read their answers.
#pragma once

#include <cstdio>
#include <string>

namespace fd::test {

inline std::string commandOutput(const std::string& cmd) {
    std::string out;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

}  // namespace fd::test
