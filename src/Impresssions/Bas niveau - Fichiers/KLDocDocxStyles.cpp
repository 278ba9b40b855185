#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocDocxGenre.h"

#include "Impresssions/Bas niveau - Fichiers/KLDocXml.h"

#include "Outils/Categories/KLColorCat.h"
#include "Outils/Categories/KLStringCat.h"

#include <array>
#include <cstddef>
#include <memory>
#include <utility>

// The styles and numbering parts, the run properties and the table colours.

namespace
{

const KLDocXmlNom kRPr("w:rPr");
const KLDocXmlNom kRFonts("w:rFonts");
const KLDocXmlNom kAscii("w:ascii");
const KLDocXmlNom kCs("w:cs");
const KLDocXmlNom kEastAsia("w:eastAsia");
const KLDocXmlNom kHAnsi("w:hAnsi");
const KLDocXmlNom kB("w:b");
const KLDocXmlNom kI("w:i");
const KLDocXmlNom kColor("w:color");
const KLDocXmlNom kSz("w:sz");
const KLDocXmlNom kU("w:u");
const KLDocXmlNom kLang("w:lang");
const KLDocXmlNom kVal("w:val");

} // namespace

QString KLDocDocx::hexColor(const QColor &color, const QString &fallback)
{
    if (!color.isValid())
        return fallback;
    // A document has few colours, which its cells and runs ask for again
    // and again: the last ones written are kept, each with its text.
    struct Written {
        QColor color;
        QString text;
    };
    thread_local std::array<Written, 8> written;
    thread_local std::size_t next = 0;
    for (const Written &known : written) {
        if (!known.text.isNull() && known.color == color)
            return known.text;
    }
    Written &slot = written[next];
    next = (next + 1) % written.size();
    slot = { color, KLColorCat::strRedGreenBlue(color) };
    return slot.text;
}

const QString &KLDocDocx::sharedValue(const QString &value) const
{
    auto found = m_sharedValues.constFind(value);
    if (found == m_sharedValues.constEnd())
        found = m_sharedValues.insert(value);
    return *found;
}

namespace
{

// The values run properties are made from.
struct RunPropertiesValues {
    QString font;
    bool bold = false;
    bool italic = false;
    QString color;
    qint64 size = 0;
    bool underline = false;
    QString lang;

    bool operator==(const RunPropertiesValues &) const = default;

    // The children of "w:rPr", in the order of the schema.
    void appendTo(KLDocXmlElement &rPr) const
    {
        KLDocXmlElement *fonts = rPr.appendElement(kRFonts);
        fonts->setAttribute(kAscii, font);
        fonts->setAttribute(kCs, font);
        fonts->setAttribute(kEastAsia, font);
        fonts->setAttribute(kHAnsi, font);
        if (bold)
            rPr.appendElement(kB);
        if (italic)
            rPr.appendElement(kI);
        if (!color.isEmpty())
            rPr.appendElement(kColor)->setAttribute(kVal, color);
        rPr.appendElement(kSz)->setAttribute(kVal, QString::number(size));
        if (underline)
            rPr.appendElement(kU)->setAttribute(kVal, QStringLiteral("single"));
        rPr.appendElement(kLang)->setAttribute(kVal, lang);
    }
};

} // namespace

// A kind of run properties (a card or a list repeats a few kinds of runs
// many times, each of which then costs one element instead of half a
// dozen): the values they are made from and their markup.
struct KLDocDocxRunKind {
    RunPropertiesValues values;
    QByteArray markup;
};

KLDocXmlElement *KLDocDocx::appendRunProperties(KLDocXmlElement *parent, qint64 sizePercent, bool isBold,
    bool isItalic, bool isUnderline, const QString &color) const
{
    KLDocXmlElement *rPr = parent->appendElement(kRPr);
    RunPropertiesValues values { m_fontName, isBold, isItalic, color, m_fontSize * sizePercent * 2 / 100,
        isUnderline, m_lang };
    // The kind of the last run, which the next one mostly repeats.
    if (!m_runProperties || m_runProperties->values != values)
        m_runProperties = klDocDocxGenrePartage<KLDocDocxRunKind>(std::move(values), kRPr);
    rPr->setDeferredChildren(std::make_unique<KLDocDocxContenuGenre<KLDocDocxRunKind>>(m_runProperties));
    return rPr;
}

std::unique_ptr<KLDocXmlElement> KLDocDocx::simpleTxtAtSizePercent(
    qint64 sizePercent, bool isBold, bool isItalic, bool isUnderline) const
{
    // Built in a holder, then taken out of it.
    KLDocXmlElement holder("holder");
    appendRunProperties(&holder, sizePercent, isBold, isItalic, isUnderline);
    std::unique_ptr<KLDocXmlNoeud> node = holder.removeChild(holder.firstChild());
    return std::unique_ptr<KLDocXmlElement>(static_cast<KLDocXmlElement *>(node.release()));
}

std::unique_ptr<KLDocXmlElement> KLDocDocx::defaultTxtStyle() const
{
    return simpleTxtAtSizePercent(100, false, false, false);
}

// A character style: its name, shown in the word processor's list of
// styles, and its run properties with the colour.
std::unique_ptr<KLDocXmlElement> KLDocDocx::styleNd(const QString &styleId, const QString &name,
    const QString &color, bool isBold, bool isItalic, bool isUnderline) const
{
    auto style = std::make_unique<KLDocXmlElement>("w:style");
    style->setAttribute("w:type", QStringLiteral("character"));
    style->setAttribute("w:styleId", styleId);
    style->appendElement("w:name")->setAttribute(kVal, name);
    style->appendElement("w:qFormat");
    appendRunProperties(style.get(), 100, isBold, isItalic, isUnderline, color);
    return style;
}

// The styles of persons and numbers, appended to the styles part; names of
// men and women are bold in lists.
void KLDocDocx::defineStylesWithMainColor(const QColor &mainColor, const QColor &colorHomme,
    const QColor &colorFemme, const QColor &colorSosa, const QColor &colorImplexe)
{
    m_clrText = mainColor;
    const bool bold = modeListe();
    KLDocXmlElement *styles = stylesXml();
    const struct {
        const char *id;
        const char *nameKey;
        const QColor &color;
        bool bold;
    } persons[] = {
        { "styleFemme", "KLLOC_DOC_STYLE_FEMME", colorFemme, bold },
        { "styleHomme", "KLLOC_DOC_STYLE_HOMME", colorHomme, bold },
        { "styleSosa", "KLLOC_DOC_STYLE_SOSA", colorSosa, false },
        { "styleImplexe", "KLLOC_DOC_STYLE_IMPLEXE", colorImplexe, false },
    };
    for (const auto &person : persons) {
        styles->appendChild(styleNd(QString::fromLatin1(person.id),
            KLStringCat::localizedStrDocForKey(QString::fromLatin1(person.nameKey)),
            hexColor(person.color, QStringLiteral("000000")), person.bold, false, false));
    }
}

void KLDocDocx::defineTableColorsWithTitres(const QColor &titres, const QColor &bandeaux, const QColor &cases,
    const QColor &bordures, qint64 epaisseur, bool bordureComplete)
{
    m_clrTitres = titres;
    m_clrBandeaux = bandeaux;
    m_clrCases = cases;
    m_clrBordures = bordures;
    m_epaisseurBordures = epaisseur;
    m_bordureComplete = bordureComplete;
}
