// first_paint_state FILE: writes the state file of a calculator in use, a few
// lines with their results and the key sound on, so that the first paint the
// benchmark times draws what a user's start draws.
#include <cstdio>
#include <fstream>

#include "model/state_defaults.h"
#include "model/state_file.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: first_paint_state FILE\n");
        return 2;
    }
    lz::StateRecord record = lz::defaultStateRecord(28800, 18000);
    const char16_t* lines[] = {u"3+5*2=13", u"2^64=18446744073709551616", u"(1+2)*3/4=2.25",
                               u"1/7=0.142857142857142857", u"sqr(2)*10=14.142135623730950488", u"",
                               u"12345679*9=111111111"};
    for (std::size_t i = 0; i < std::size(lines); ++i) record.lines[i] = lines[i];
    record.caretLine = 6;
    record.caretColumn = 1;
    record.groupThousands = -1;
    const lz::StateImage image = lz::encodeStateRecord(record);
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file.write(image.bytes.data(), static_cast<std::streamsize>(image.bytes.size()));
    return file.good() ? 0 : 1;
}
