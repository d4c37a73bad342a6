/*
 * Packs bytes to gzip in one call and unpacks them block by block under a size limit. The string
 * versions wrap the same two methods in Base64.
 */
#include "core/ZipUtils.h"

#define ZLIB_CONST
#include <zlib.h>

#include <memory>

#include "engine/Log.h"
#include "toolkit/net/Base64.h"

namespace core {

using engine::Error;

namespace {

/// The widest window, with a gzip header.
constexpr int kGzipWindow = MAX_WBITS + 16;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Writable(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

std::string ZipUtils::CompressBytes(std::string_view bytes) {
    z_stream stream{.next_in = Bytes(bytes), .avail_in = static_cast<uInt>(bytes.size())};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    // `deflateBound` needs the initialised stream and gives the most the output can take, so a
    // single `deflate` with Z_FINISH has room to complete. The string is then cut to the real
    // length.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = Writable(packed);
    stream.avail_out = packed.size();
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

std::string ZipUtils::DecompressBytes(std::string_view bytes) {
    z_stream stream{.next_in = Bytes(bytes), .avail_in = static_cast<uInt>(bytes.size())};
    inflateInit2(&stream, kGzipWindow);
    // Frees zlib's state on every way out, including the throws below.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> ending(&stream, inflateEnd);
    std::string unpacked, block(4096, '\0');
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = Writable(block);
        stream.avail_out = block.size();
        status = inflate(&stream, Z_NO_FLUSH);
        // Empty or truncated input ends here too: `inflate` can make no progress and returns
        // Z_BUF_ERROR, usually without a message, hence "cut short".
        if (status != Z_OK && status != Z_STREAM_END)
            throw Error("not gzip: {}", stream.msg ? stream.msg : "cut short");
        // Checked before the block is appended, so the result never grows past the limit.
        if (stream.total_out > kMostBytes) throw Error("unpacks to more than {} bytes", kMostBytes);
        // The last block is usually part full: 10000 bytes arrive as 4096, 4096 and 1808.
        unpacked.append(block, 0, block.size() - stream.avail_out);
    }
    return unpacked;
}

std::string ZipUtils::CompressString(std::string_view text) { return BrevantTools::ToBase64(CompressBytes(text)); }

std::string ZipUtils::DecompressString(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // The mark is not part of the Base64 text, so it goes before decoding.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return DecompressBytes(BrevantTools::FromBase64(text));
}

}  // namespace core
