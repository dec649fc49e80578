// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbook_file.h"

#include <unzip.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <ios>
#include <iterator>
#include <memory>

namespace mindwell::cli {
namespace {

using lists::WorkbookError;

// The most entries a workbook's zip may hold: a sheet of worlds needs about ten.
constexpr std::uint64_t kMaxEntries = 10'000;

// The zip's bytes in memory, as minizip's file functions read them.
struct MemoryZip {
    std::string_view bytes;
    std::uint64_t at = 0;
};

voidpf ZCALLBACK OpenZip(voidpf opaque, const void* /*name*/, int /*mode*/) {
    return opaque;
}

uLong ZCALLBACK ReadZip(voidpf /*opaque*/, voidpf stream, void* buffer, uLong size) {
    auto& zip = *static_cast<MemoryZip*>(stream);
    const std::uint64_t left = zip.bytes.size() - std::min<std::uint64_t>(zip.at, zip.bytes.size());
    const auto taken = static_cast<uLong>(std::min<std::uint64_t>(size, left));
    std::copy_n(zip.bytes.data() + zip.at, taken, static_cast<char*>(buffer));
    zip.at += taken;
    return taken;
}

uLong ZCALLBACK WriteZip(voidpf /*opaque*/, voidpf /*stream*/, const void* /*buffer*/,
                         uLong /*size*/) {
    return 0;
}

ZPOS64_T ZCALLBACK TellZip(voidpf /*opaque*/, voidpf stream) {
    return static_cast<MemoryZip*>(stream)->at;
}

long ZCALLBACK SeekZip(voidpf /*opaque*/, voidpf stream, ZPOS64_T offset, int origin) {
    auto& zip = *static_cast<MemoryZip*>(stream);
    std::uint64_t base = 0;
    if (origin == ZLIB_FILEFUNC_SEEK_CUR) base = zip.at;
    if (origin == ZLIB_FILEFUNC_SEEK_END) base = zip.bytes.size();
    if (offset > zip.bytes.size() || base + offset > zip.bytes.size()) return -1;
    zip.at = base + offset;
    return 0;
}

int ZCALLBACK CloseZip(voidpf /*opaque*/, voidpf /*stream*/) {
    return 0;
}

int ZCALLBACK ZipError(voidpf /*opaque*/, voidpf /*stream*/) {
    return 0;
}

struct CloseUnzip {
    void operator()(unzFile file) const { unzClose(file); }
};

WorkbookError TooLarge() {
    return WorkbookError{"it unpacks to more than the " +
                         std::to_string(lists::kMaxWorkbookPartBytes) +
                         " bytes a workbook of worlds may hold"};
}

const WorkbookError kNotZip{"it is no zip file a workbook is kept in"};

// The entry open's bytes, adding to `unpacked`; an error past the limit.
std::variant<std::string, WorkbookError> ReadEntry(unzFile zip, std::uint64_t& unpacked) {
    if (unzOpenCurrentFile(zip) != UNZ_OK) return kNotZip;
    std::string content;
    std::array<char, 1 << 16> buffer{};
    while (true) {
        const int read = unzReadCurrentFile(zip, buffer.data(), buffer.size());
        if (read < 0) {
            unzCloseCurrentFile(zip);
            return kNotZip;
        }
        if (read == 0) break;
        unpacked += static_cast<std::uint64_t>(read);
        if (unpacked > lists::kMaxWorkbookPartBytes) {
            unzCloseCurrentFile(zip);
            return TooLarge();
        }
        content.append(buffer.data(), static_cast<std::size_t>(read));
    }
    // Also checks the entry's CRC.
    if (unzCloseCurrentFile(zip) != UNZ_OK) return kNotZip;
    return content;
}

}  // namespace

bool StartsAsZip(std::istream& in) {
    using Traits = std::streambuf::traits_type;
    std::streambuf& buffer = *in.rdbuf();
    // Read and put back inside the buffer's bytes at hand, which a file's or a pipe's first read
    // fills with far more than the mark; where it holds fewer, the stream is no zip.
    try {
        if (Traits::eq_int_type(buffer.sgetc(), Traits::eof())) return false;
    } catch (const std::ios_base::failure&) {
        // Said by the list's reader, which meets the same failure.
        return false;
    }
    if (buffer.in_avail() < static_cast<std::streamsize>(lists::kZipMark.size())) return false;
    std::string start;
    for (std::size_t at = 0; at < lists::kZipMark.size(); ++at) {
        start += Traits::to_char_type(buffer.sbumpc());
    }
    for (std::size_t at = 0; at < lists::kZipMark.size(); ++at) buffer.sungetc();
    return start == lists::kZipMark;
}

std::variant<lists::PackageParts, WorkbookError> UnpackWorkbook(std::string_view bytes) {
    MemoryZip memory{bytes};
    zlib_filefunc64_def functions{OpenZip, ReadZip,  WriteZip, TellZip,
                                  SeekZip, CloseZip, ZipError, &memory};
    const std::unique_ptr<void, CloseUnzip> zip(unzOpen2_64("workbook", &functions));
    if (!zip) return kNotZip;
    lists::PackageParts parts;
    std::uint64_t unpacked = 0;
    std::uint64_t entries = 0;
    for (int at = unzGoToFirstFile(zip.get()); at == UNZ_OK; at = unzGoToNextFile(zip.get())) {
        if (++entries > kMaxEntries) return kNotZip;
        std::array<char, 512> name{};
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(zip.get(), &info, name.data(), name.size() - 1, nullptr, 0,
                                    nullptr, 0) != UNZ_OK) {
            return kNotZip;
        }
        const std::string_view partName(name.data());
        if (!lists::IsListPart(partName)) continue;
        auto content = ReadEntry(zip.get(), unpacked);
        if (auto* error = std::get_if<WorkbookError>(&content)) return *error;
        parts.emplace(std::string(partName), std::get<std::string>(std::move(content)));
    }
    return parts;
}

std::variant<std::string, WorkbookError> WorkbookListFrom(std::istream& in) {
    std::string bytes;
    std::array<char, 1 << 16> buffer{};
    while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0) {
        bytes.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > lists::kMaxWorkbookPartBytes) return TooLarge();
    }
    if (in.bad()) return WorkbookError{"it cannot be read to its end"};
    auto parts = UnpackWorkbook(bytes);
    if (auto* error = std::get_if<WorkbookError>(&parts)) return *error;
    return lists::WorkbookListText(std::get<lists::PackageParts>(parts));
}

}  // namespace mindwell::cli
