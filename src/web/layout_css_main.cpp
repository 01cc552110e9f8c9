// Writes the page's style sheet for the main window's layout: to the file named
// by the argument, or else to the standard output.

#include <cstdio>
#include <string>

#include "web/layout_css.h"

int main(int argc, char* argv[])
{
    const std::string sheet = web::layoutStyleSheet();
    std::FILE* out = argc > 1 ? std::fopen(argv[1], "wb") : stdout;
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    const bool written = std::fwrite(sheet.data(), 1, sheet.size(), out) == sheet.size();
    const bool closed = out == stdout ? std::fflush(out) == 0 : std::fclose(out) == 0;
    return written && closed ? 0 : 1;
}
