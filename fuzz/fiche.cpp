// Card and book models, read as the card and book dialogs read the user's
// copy of a model: the first byte chooses the kind (its value modulo 7: the
// individual detail, synthesis and narrative cards, the ascendance and
// descendance books, the couple detail and synthesis cards), the rest of the
// bytes is the user's copy of that kind's classic model. The model read is
// saved and read once more.

#include "KLFuzzSupport.h"
#include "KLFuzzTargets.h"

#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleFiche.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleLivre.h"

#include <QFile>

#include <memory>

int klFuzzFiche(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    static const qint32 types[] = { 0, 2, 3, 4, 5, 6, 8 };
    const qint32 type = types[data[0] % 7];
    const QString nom = QStringLiteral("KLLOC_DOC_MODELE_CLASSIQUE");
    const QString path = KLModeleFiche::pathModeleUtilisateur(nom, type);
    if (path.isEmpty())
        return 0;
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        const QByteArray bytes = KLFuzzSupport::bytes(data + 1, size - 1);
        if (file.write(bytes) != bytes.size())
            return 0;
    }
    const bool livre = type == 4 || type == 5;
    std::unique_ptr<KLModeleFiche> modele
        = livre ? std::make_unique<KLModeleLivre>() : std::make_unique<KLModeleFiche>();
    bool copie = false;
    modele->InitModele(QString(), -1);
    modele->loadModele(nom, type, &copie);
    (void)modele->saveModele();
    modele->loadModele(nom, type, &copie);
    QFile::remove(path);
    return 0;
}
