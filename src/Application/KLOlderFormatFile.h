#pragma once

#include <QString>

// Recognises family files of the program's older format. Such files carry
// no type of their own on this system, whatever their extension: a file is
// of the older format when its header is that format's header (a block
// index and a data area that lie inside the file) and its first block bears
// one of the format's record codes.
class KLOlderFormatFile
{
public:
    KLOlderFormatFile() = delete;

    static bool isOlderFormatFile(const QString &path);
};
