#pragma once
// What a save in place writes first. Data.ini is then rewritten from its
// first byte in one write and cut to the new length afterwards. A shorter
// record alone would leave the old file's last bytes behind it until the
// cut, and the stored form is reversed: those bytes are the old record's
// first characters, read in front of the new record's ("1" of an old
// width 10 before a new "16" reads as a width of 116). So the new record
// is written with its first line padded by leading zeros to the old
// file's length: every reader takes it for the new record, and the cut
// then removes only zeros.
#include <cstdint>
#include <string>
#include <vector>

namespace tobrek {

// The stored bytes of the plain record `plain`, padded as above to cover
// `oldSize` bytes as far as whole characters go. Unpadded when the old
// file is no longer, or too large to be read as a record at all.
std::vector<std::uint8_t> InPlaceFirstBytes(const std::string& plain, std::uintmax_t oldSize);

// The stored bytes of `plain` as they are to stand in Data.ini.
std::vector<std::uint8_t> StoredBytesOfPlain(const std::string& plain);

}  // namespace tobrek
