#pragma once

#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleFiche.h"

#include <QColor>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QVariantList>

#include <optional>

class KLKeyedArchive;

// The pieces of the stored form of card and book models: the keys the
// loading looks at, and the readers and writers of the values that are
// more than one key's plain value.
namespace KLModeleFicheArchive
{

inline const QString kKeyVersion = QStringLiteral("version");
inline const QString kKeyListeBlocs = QStringLiteral("listeBlocs");
inline const QString kKeyBordureComplete = QStringLiteral("bordureComplete");
inline const QString kKeyWithRubriquesPerso = QStringLiteral("withRubriquesPerso");
inline const QString kKeyWithStatutUnion = QStringLiteral("withStatutUnion");

// The block list as a list of [code, flag, label key].
QVariantList blocsToValue(const QList<KLModeleFicheBloc> &blocs);
// The block list of the archive: none when it is absent, not a list, longer
// than KLModeleFiche::kMaxBlocs, or holds an entry other than [text, flag,
// text] (a flag is a boolean or an integer; texts of at most
// KLModeleFiche::kMaxTexteBloc characters).
std::optional<QList<KLModeleFicheBloc>> blocsFromArchive(const KLKeyedArchive &archive);

// A size as the keyed archiver writes one: "{width, height}".
QString sizeToText(const QSizeF &size);
// None unless the text is two finite numbers in that form.
std::optional<QSizeF> sizeFromText(const std::optional<QString> &text);

// A length in the user's unit under "<base>Cm" and "<base>Inch", one key
// holding it unchanged and the other converted (factor 2.54), as 32-bit
// reals; read back from the key of the unit in force (0 when missing).
void encodeLongueur(KLKeyedArchive &archive, const QString &base, double value, bool centimetres);
double decodeLongueur(const KLKeyedArchive &archive, const QString &base, bool centimetres);

// A colour as its text "r|g|b|a"; an absent (invalid) colour writes nothing
// and reads back absent.
void encodeCouleur(KLKeyedArchive &archive, const QString &key, const QColor &color);
QColor decodeCouleur(const KLKeyedArchive &archive, const QString &key);

// An integer read as a 32-bit one, and a flag; 0 and false when missing.
qint32 int32(const KLKeyedArchive &archive, const QString &key);
bool flag(const KLKeyedArchive &archive, const QString &key);

} // namespace KLModeleFicheArchive
