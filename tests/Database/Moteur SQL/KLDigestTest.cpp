/*
 * Checks the MD5 and SHA-256 helpers against published digests, then checks the file variant
 * against the string variant. The string tests convert literals to QString and compare the hex
 * text. The file test writes its data into a temporary folder and hashes it by path, so its large
 * case relies on the string helper being right.
 */
#include "Database/Moteur SQL/KLDigest.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace
{

struct DigestCase {
    const char *input;
    // Upper case matters: QString equality is case-sensitive, so lower-case hex digits would fail.
    const char *md5;
};

// RFC 1321, appendix A.5.
const DigestCase rfc1321[] = {
    { "", "D41D8CD98F00B204E9800998ECF8427E" },
    { "a", "0CC175B9C0F1B6A831C399E269772661" },
    { "abc", "900150983CD24FB0D6963F7D28E17F72" },
    { "message digest", "F96B697D7CB7938D525A2F31AAF161D0" },
    { "abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B" },
    { "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F" },
    { "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
        "57EDF4A22BE3C955AC49DA2E2107B67A" },
};

TEST(KLDigest, Md5MatchesTheReferenceVectors)
{
    for (const DigestCase &c : rfc1321)
        EXPECT_EQ(md5HexDeChaine(QString::fromLatin1(c.input)), QString::fromLatin1(c.md5)) << c.input;
    // All the UTF-8 bytes count: é is two bytes (not the one byte of Latin-1).
    EXPECT_EQ(md5HexDeChaine(QStringLiteral("\u00e9")), QStringLiteral("66DDCD97CFDEABB2F6FB8A999B4BC76F"));
}

TEST(KLDigest, Sha256MatchesTheReferenceVectors)
{
    // FIPS 180-4 examples (one block, two blocks) and the empty message.
    EXPECT_EQ(sha256HexDeChaine(QStringLiteral("abc")),
        QStringLiteral("BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"));
    // These 56 bytes leave no room in a 64-byte block for the padding byte and the 8-byte length,
    // which forces the second block.
    EXPECT_EQ(sha256HexDeChaine(QStringLiteral("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
        QStringLiteral("248D6A61D20638B8E5C026930C3E6039A33CE45964FF2167F6ECEDD419DB06C1"));
    EXPECT_EQ(sha256HexDeChaine(QString()),
        QStringLiteral("E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"));
}

TEST(KLDigest, FileDigestReadsInBlocksAndIsEmptyWhenUnreadable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // More than two blocks of 1 MiB, of a text whose digest is known.
    const QByteArray chunk("message digest");
    QByteArray all;
    // Whole 14-byte chunks are appended, so the loop ends at 149798 * 14 = 2097172 bytes, 20 past
    // 2 MiB, and leaves a short last read.
    while (all.size() < 2 * 1024 * 1024 + 17)
        all += chunk;
    file.write(all);
    // Closing flushes QFile's buffer; the digest opens the path separately and could otherwise
    // miss the tail.
    file.close();
    // The text is plain ASCII, so going through Latin-1 and back to UTF-8 gives the same bytes as
    // the file.
    EXPECT_EQ(md5HexDeFichier(path), md5HexDeChaine(QString::fromLatin1(all)));

    const QString one = dir.filePath(QStringLiteral("abc"));
    QFile small(one);
    ASSERT_TRUE(small.open(QIODevice::WriteOnly));
    small.write("abc");
    small.close();
    EXPECT_EQ(md5HexDeFichier(one), QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));

    // Failure gives an empty string, distinct from the 32-digit digest of zero bytes.
    EXPECT_EQ(md5HexDeFichier(QString()), QString());
    EXPECT_EQ(md5HexDeFichier(dir.filePath(QStringLiteral("absent"))), QString());
    EXPECT_EQ(md5HexDeFichier(dir.path()), QString()) << "a folder is no readable file";
}

} // namespace
