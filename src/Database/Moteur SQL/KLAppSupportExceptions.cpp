// The capitalisation exception lists stored in the application database.
#include "Database/Moteur SQL/KLAppSupport.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Outils/Categories/KLArrayCat.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

// Table names are the program's own; no text from elsewhere reaches the SQL.
QString tableName(int kind)
{
    // The numbers follow the order of the private enum Exceptions, which this free function cannot
    // name: Noms 0, Prenoms 1, Lieux 2. The same numbers index m_spellings, so a new or moved kind
    // has to be changed here too.
    switch (kind) {
    case 0:
        return QStringLiteral("ExceptionsNoms");
    case 1:
        return QStringLiteral("ExceptionsPrenoms");
    default:
        return QStringLiteral("ExceptionsLieux");
    }
}

// Reads the stored words in the order they were stored; false when the
// table cannot be read.
bool readExceptions(KLDatabase &db, const QString &table, QStringList &words)
{
    std::unique_ptr<KLResultSet> rs
        = db.executeQuery(QStringLiteral("SELECT Exception FROM %1 ORDER BY rowid").arg(table));
    if (!rs)
        return false;
    while (rs->next()) {
        const QString word = rs->stringForColumnIndex(0);
        // Blank rows are skipped, so a table holding nothing else counts as empty and
        // loadExceptions fills it again.
        if (!word.isEmpty())
            words << word;
    }
    // next() stops at the end of the rows and on an error alike; hadError() tells them apart.
    // After false, the words may hold only part of the list.
    return !db.hadError();
}

// One word for equality without regard to case: composed form, case folded.
QString caseFolded(const QString &word)
{
    // Composing first makes "e" with a combining accent equal to the single letter "é". "RENÉ"
    // thus matches "René", but "Rene" does not.
    return word.normalized(QString::NormalizationForm_C).toCaseFolded();
}

} // namespace

QStringList KLAppSupport::loadExceptionsNoms() const
{
    return loadExceptions(Exceptions::Noms);
}

QStringList KLAppSupport::loadExceptionsPrenoms() const
{
    return loadExceptions(Exceptions::Prenoms);
}

QStringList KLAppSupport::loadExceptionsLieux() const
{
    return loadExceptions(Exceptions::Lieux);
}

bool KLAppSupport::saveExceptionsNoms(const QStringList &exceptions) const
{
    return saveExceptions(Exceptions::Noms, exceptions);
}

bool KLAppSupport::saveExceptionsPrenoms(const QStringList &exceptions) const
{
    return saveExceptions(Exceptions::Prenoms, exceptions);
}

bool KLAppSupport::saveExceptionsLieux(const QStringList &exceptions) const
{
    return saveExceptions(Exceptions::Lieux, exceptions);
}

QString KLAppSupport::strExceptionNomForExceptionUC(const QString &exceptionUC) const
{
    return strExceptionForExceptionUC(Exceptions::Noms, exceptionUC);
}

QString KLAppSupport::strExceptionPrenomForExceptionUC(const QString &exceptionUC) const
{
    return strExceptionForExceptionUC(Exceptions::Prenoms, exceptionUC);
}

QString KLAppSupport::strExceptionLieuForExceptionUC(const QString &exceptionUC) const
{
    return strExceptionForExceptionUC(Exceptions::Lieux, exceptionUC);
}

bool KLAppSupport::isExceptionPrenoms(const QString &word) const
{
    const QString folded = caseFolded(word);
    // Loads the whole list at each call, without the remembered spellings, and may fill an empty
    // table on the way.
    const QStringList exceptions = loadExceptionsPrenoms();
    for (const QString &exception : exceptions) {
        if (caseFolded(exception) == folded)
            return true;
    }
    return false;
}

QStringList KLAppSupport::loadExceptions(Exceptions kind) const
{
    const QStringList *builtin = &exceptionsNomsIntegrees();
    if (kind == Exceptions::Prenoms)
        builtin = &exceptionsPrenomsIntegrees();
    else if (kind == Exceptions::Lieux)
        builtin = &exceptionsLieuxIntegrees();

    const std::shared_ptr<KLDatabase> connexion = connexionAppBase();
    if (!connexion || !connexion->isOpen())
        return *builtin;
    const QString table = tableName(static_cast<int>(kind));
    // Held from the first read to the last, so two threads cannot both find the table empty and
    // fill it. saveExceptions takes the same lock again inside.
    const auto lock = connexion->lockConnection();
    QStringList words;
    if (!readExceptions(*connexion, table, words))
        return *builtin;
    if (!words.isEmpty())
        return words;
    // An empty table gets the built-in list, stored as any list is.
    if (!saveExceptions(kind, *builtin))
        return *builtin;
    words.clear();
    // Read back rather than returning the built-in list, because saving trims the entries; this
    // call then gives the same words as the next one.
    if (!readExceptions(*connexion, table, words))
        return *builtin;
    return words;
}

// Empties the table and writes the list anew. An empty list is stored with success, but the next
// loadExceptions finds no words and puts the built-in list back.
bool KLAppSupport::saveExceptions(Exceptions kind, const QStringList &exceptions) const
{
    const QString table = tableName(static_cast<int>(kind));
    const QStringList entries = KLArrayCat::arrayWithArrayNoDoublon(exceptions);
    return performTransaction([&](KLDatabase &db) {
        // Any false from here on rolls back this deletion too, which keeps the former list whole.
        if (!db.executeUpdate(QStringLiteral("DELETE FROM %1").arg(table)))
            return false;
        // No columns are named, so the table must have exactly three, in this order: the word, its
        // upper-case form, and its upper-case form without diacritics.
        const QString insert = QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?)").arg(table);
        for (const QString &entry : entries) {
            const QString word = KLStringCat::stringByTrimmingWhiteSpace(entry);
            if (word.isEmpty())
                continue;
            if (!db.executeUpdate(insert, { word, word.toUpper(), KLStringCat::upperCaseNoDiacritic(word) }))
                return false;
        }
        return true;
    });
}

QString KLAppSupport::strExceptionForExceptionUC(Exceptions kind, const QString &exceptionUC) const
{
    // Without an open database the answer is a null text; the built-in lists are not searched,
    // unlike in loadExceptions.
    const std::shared_ptr<KLDatabase> connexion = connexionAppBase();
    if (!connexion || !connexion->isOpen())
        return {};
    // Held from the lookup to the insertion: a transaction on another thread cannot change the
    // list in between and leave an outdated spelling remembered. The spellings mutex is taken
    // after this lock, as in performTransaction.
    const auto lock = connexion->lockConnection();
    QHash<QString, QString> &spellings = m_spellings[static_cast<int>(kind)];
    {
        QMutexLocker locker(&m_spellingsMutex);
        // The key is the exact text given, so "DE" and "de" are remembered apart although LIKE
        // matches both to the same row. A null value means that the word was looked up and is not
        // in the list.
        const auto known = spellings.constFind(exceptionUC);
        if (known != spellings.constEnd())
            return *known;
    }
    // The word matches as it is: its "%" and "_" are no wildcards.
    std::unique_ptr<KLResultSet> rs = connexion->executeQuery(
        QStringLiteral("SELECT Exception FROM %1 WHERE ExceptionUC LIKE ? ESCAPE '\\' ORDER BY rowid LIMIT 1")
            .arg(tableName(static_cast<int>(kind))),
        { KLStringCat::sqlLikePatternForSearchType(exceptionUC, 2) });
    if (!rs)
        return {};
    QString exception;
    if (rs->next())
        exception = rs->stringForColumnIndex(0);
    rs->close();
    // After a read error the result is returned but not remembered, so the next call asks the
    // database again.
    if (connexion->hadError())
        return exception;
    QMutexLocker locker(&m_spellingsMutex);
    // The words of a whole family file stay few; a list that keeps
    // growing starts again.
    if (spellings.size() >= 50000)
        spellings.clear();
    // Misses are stored as well, as null texts; ordinary words, which are in no list, then cost
    // one query only.
    spellings.insert(exceptionUC, exception);
    return exception;
}

void KLAppSupport::forgetExceptionSpellings() const
{
    QMutexLocker locker(&m_spellingsMutex);
    // All three kinds are cleared, since the caller does not say which table changed.
    for (QHash<QString, QString> &spellings : m_spellings)
        spellings.clear();
}
