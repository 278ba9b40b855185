/*
 * Loads input files into memory as text, trimmed lines, table rows or JSON, and strips accents
 * from text. The list readers build on one another: readTable() cuts the lines of readLines(),
 * which splits the text of readFile(), so an error message set at the bottom passes up unchanged.
 */
#include "KLRefDbText.h"

#include <QFile>
#include <QJsonParseError>

namespace KLRefDbText
{

bool readFile(const QString &path, QString *text, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    *text = QString::fromUtf8(file.readAll());
    return true;
}

bool readLines(const QString &path, QStringList *lines, QString *error)
{
    QString text;
    if (!readFile(path, &text, error))
        return false;
    lines->clear();
    for (const QString &line : text.split(u'\n')) {
        // Trimming also takes off the carriage return of a CRLF file, and it comes before the "#"
        // test, so an indented "#" starts a comment too.
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith(u'#'))
            lines->append(trimmed);
    }
    return true;
}

bool readTable(const QString &path, int fields, QList<QStringList> *rows, QString *error)
{
    QStringList lines;
    if (!readLines(path, &lines, error))
        return false;
    rows->clear();
    for (const QString &line : lines) {
        QStringList row = line.split(u'\t');
        for (QString &field : row)
            field = field.trimmed();
        // readLines() has already trimmed the tabs at the end of the line, so with fields = 3 a
        // line that ended in two empty fields arrives here with one field and gets two back.
        // Longer rows keep their extra fields.
        while (row.size() < fields)
            row.append(QString()); // empty last fields
        rows->append(row);
    }
    return true;
}

bool readJson(const QString &path, QJsonDocument *document, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    QJsonParseError parseError;
    *document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("%1: %2 at offset %3")
                     .arg(path, parseError.errorString())
                     .arg(parseError.offset);
        return false;
    }
    return true;
}

QString withoutAccents(const QString &text)
{
    QString result;
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    result.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const auto category = c.category();
        if (category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining
            && category != QChar::Mark_Enclosing)
            result.append(c);
    }
    // Recomposes what was split but is not a mark, such as a Hangul syllable. Letters with no
    // decomposition, such as "ø", pass through unchanged.
    return result.normalized(QString::NormalizationForm_C);
}

} // namespace KLRefDbText
