/*
 * Hashes texts and files with Qt's cryptographic hash and gives each digest through one shared
 * formatter, so all three functions yield the same upper-case form.
 */
#include "Database/Moteur SQL/KLDigest.h"

#include <QCryptographicHash>
#include <QFile>

namespace
{

QString hexOf(const QByteArray &digest)
{
    return QString::fromLatin1(digest.toHex()).toUpper();
}

} // namespace

QString md5HexDeChaine(const QString &text)
{
    return hexOf(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5));
}

QString sha256HexDeChaine(const QString &text)
{
    return hexOf(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256));
}

QString md5HexDeFichier(const QString &path)
{
    if (path.isEmpty())
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    constexpr qint64 blockSize = 1024 * 1024;
    QCryptographicHash hash(QCryptographicHash::Md5);
    QByteArray block(blockSize, Qt::Uninitialized);
    for (;;) {
        const qint64 read = file.read(block.data(), blockSize);
        if (read < 0)
            return QString();
        if (read == 0)
            break;
        // Only the bytes just read are hashed, as a short read leaves older bytes behind them in
        // the block. An empty file adds nothing and still gives a 32-character digest.
        hash.addData(QByteArrayView(block.constData(), read));
    }
    return hexOf(hash.result());
}
