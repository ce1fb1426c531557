#pragma once
// Column arithmetic on editor lines. Columns count from 1 and may lie past
// the end of a line; every helper clamps instead of failing.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ascii_text.h"  // upperAscii, used with these helpers
#include "model/state_record.h"

namespace lz {

// The first n characters (all of them when n exceeds the length, none when n <= 0).
std::u16string leftPart(std::u16string_view line, long long n);
// At most length characters, without parting a surrogate pair.
std::u16string_view cutTo(std::u16string_view text, std::size_t length);
// The characters from column on (column 1 is the whole line).
std::u16string partFrom(std::u16string_view line, long long column);
// Line n (1..1000) of the record; an empty text for any other n.
const std::u16string& lineAt(const StateRecord& record, long long n);
std::u16string* lineSlot(StateRecord& record, long long n);
// Lines 1 to n-1 of the record (none when n <= 1, all when n is past 1000).
std::span<const std::u16string> linesAbove(const StateRecord& record, long long n);
// Lines from..1000 move down by count places; lines pushed past 1000 are lost
// and the lines left behind become empty.
void moveLinesDown(StateRecord& record, int from, int count);
// Lines from+count..1000 move up to from..; the last count lines become empty.
void moveLinesUp(StateRecord& record, int from, int count);
// Full-width ASCII forms and the ideographic space folded to ASCII, letters
// upper-cased; the result has the same length.
std::u16string foldForColouring(std::u16string_view text);
bool hasSelection(const StateRecord& record);
// The last line (1..1000) that holds text; 0 when none does.
int lastLineWithText(const StateRecord& record);
// The selection fields zeroed; the text stays as it is.
void forgetSelection(StateRecord& record);
// The pieces of text between CR LF pairs (one piece when there is none).
std::vector<std::u16string_view> splitAtLineBreaks(std::u16string_view text);

}  // namespace lz
