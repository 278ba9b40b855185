#pragma once

#include <QString>

// Digests as upper-case hexadecimal texts, two characters per byte.

// MD5 of all the UTF-8 bytes of the text (32 characters).
QString md5HexDeChaine(const QString &text);
// SHA-256 of all the UTF-8 bytes of the text (64 characters).
QString sha256HexDeChaine(const QString &text);
// MD5 of a file's contents, read in blocks of at most 1 MiB; the empty text
// when the path is empty or the file cannot be read.
QString md5HexDeFichier(const QString &path);
