// RTF texts (notes, formatted texts of imported files), read as the notes
// read them: into a text document, and as an attributed text, which is
// written back as RTF and read again.

#include "KLFuzzSupport.h"
#include "KLFuzzTargets.h"

#include "Outils/Plateforme/KLRtfReader.h"
#include "Outils/Plateforme/KLRtfWriter.h"

#include <QTextDocument>

int klFuzzRtf(const uint8_t *data, size_t size)
{
    const QByteArray rtf = KLFuzzSupport::bytes(data, size);
    QTextDocument document;
    if (KLRtfReader::hasText(KLRtfReader::read(rtf, document)))
        (void)KLRtfReader::attributedStringOfDocument(document);
    if (const std::optional<KLAttributedString> text = KLRtfReader::attributedString(rtf))
        (void)KLRtfReader::attributedString(KLRtfWriter::write(*text));
    return 0;
}
