#pragma once
// The checks the fuzzers run on one input. A broken promise ends the process
// with a message on stderr (abort), so that libFuzzer and the corpus replay
// in the tests both report it.
#include <cstddef>
#include <cstdint>

namespace lz::fuzz {

// The input is an expression in UTF-8 (encoded surrogates are kept as lone
// UTF-16 units), optionally followed by a NUL byte and user formula entries
// separated by NUL bytes. Checks that evaluateExpression returns within the
// engine's limits: at most 32,767 characters, and a result that is no error
// has at most 200 characters after its point.
void checkExpression(const std::uint8_t* data, std::size_t size);

// The input is a state file. Checks that the record decoded from it encodes
// and decodes back to the same record.
void checkStateRecord(const std::uint8_t* data, std::size_t size);

}  // namespace lz::fuzz
