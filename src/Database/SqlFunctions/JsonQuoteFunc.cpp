/*
 * Answers an SQL function call according to the type of its argument. Text and BLOB both go
 * through quoteBytes(), which makes the buffer and the quotes, and differ only in the encoder
 * given for each byte. Numbers are handed back with their type unchanged.
 */
#include "Database/SqlFunctions/JsonQuoteFunc.h"

#include <sqlite3.h>

namespace
{

// Writes the bytes between double quotes, each through the encoder (which
// writes at most two characters and returns the new end), as the result.
template <typename Encoder>
void quoteBytes(sqlite3_context *context, const unsigned char *bytes, sqlite3_uint64 size, Encoder encode)
{
    // Room for the worst case: two characters per byte, two quotes and the final zero. A BLOB of 3
    // bytes fills all 2 * 3 + 3 = 9.
    auto *out = static_cast<char *>(sqlite3_malloc64(2 * size + 3));
    if (!out)
        return;
    char *end = out;
    *end++ = '"';
    for (sqlite3_uint64 i = 0; i < size; ++i)
        end = encode(end, bytes[i]);
    *end++ = '"';
    *end = '\0';
    // SQLite takes the buffer over and releases it with sqlite3_free; the length leaves out the
    // final zero.
    sqlite3_result_text64(context, out, static_cast<sqlite3_uint64>(end - out), sqlite3_free, SQLITE_UTF8);
}

char *hexDigits(char *out, unsigned char byte)
{
    static const char digits[] = "0123456789ABCDEF";
    *out++ = digits[byte >> 4];
    *out++ = digits[byte & 0x0F];
    return out;
}

char *jsonEscaped(char *out, unsigned char byte)
{
    char escaped = 0;
    switch (byte) {
    case '"':
    case '\\':
    case '/':
        escaped = static_cast<char>(byte);
        break;
    case '\b':
        escaped = 'b';
        break;
    case '\f':
        escaped = 'f';
        break;
    case '\n':
        escaped = 'n';
        break;
    case '\r':
        escaped = 'r';
        break;
    case '\t':
        escaped = 't';
        break;
    // The bytes of a multi-byte UTF-8 character are all 0x80 or above, so none matches a case and
    // the character passes through whole.
    default:
        *out++ = static_cast<char>(byte);
        return out;
    }
    *out++ = '\\';
    *out++ = escaped;
    return out;
}

} // namespace

void JsonQuoteFunc(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    if (argc != 1)
        return;
    sqlite3_value *value = argv[0];
    switch (sqlite3_value_type(value)) {
    case SQLITE_BLOB: {
        const auto *bytes = static_cast<const unsigned char *>(sqlite3_value_blob(value));
        quoteBytes(context, bytes, static_cast<sqlite3_uint64>(sqlite3_value_bytes(value)), hexDigits);
        break;
    }
    case SQLITE_TEXT: {
        // Fetched before the byte count, because this call may convert the text to UTF-8 and the
        // count must be that of the converted form.
        const unsigned char *text = sqlite3_value_text(value);
        quoteBytes(context, text, static_cast<sqlite3_uint64>(sqlite3_value_bytes(value)), jsonEscaped);
        break;
    }
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        sqlite3_result_value(context, value);
        break;
    default:
        sqlite3_result_text(context, "NULL", 4, SQLITE_STATIC);
        break;
    }
}
