// The theme designers open from a tree only in designer mode: through the
// installed maker, else with the under-development alert.
#include "Arbres/Arbre/KLArbreDesignerMaker.h"
#include "Application/KLAppControllerFixture.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLScriptedServices.h"

#include <gtest/gtest.h>

namespace
{

using Designer = KLArbreDesignerMaker::Designer;

class RecordingDesigners : public KLArbreDesignerMaker
{
public:
    QList<Designer> opened;
    void openDesigner(Designer designer) override { opened.append(designer); }
};

using KLArbreDesignerGate = KLAppControllerFixture;

TEST_F(KLArbreDesignerGate, DesignersOpenOnlyInDesignerModeThroughTheirMaker)
{
    KLScriptedAlertService alerts;
    const QString machine = QStringLiteral("0a:1b:2c:3d:4e:5f");
    controller->setHostMACAddress(machine);

    // Designer mode off: nothing opens and nothing is said.
    defaults->setObject(QStringList {}, QStringLiteral("KLDesignerMachines"));
    EXPECT_FALSE(KLArbreDesignerMaker::ouvrirDesigner(Designer::Classique));
    EXPECT_TRUE(alerts.requests.isEmpty());

    // On, without a maker: the under-development alert.
    defaults->setObject(QStringList { machine }, QStringLiteral("KLDesignerMachines"));
    EXPECT_TRUE(KLArbreDesignerMaker::ouvrirDesigner(Designer::Graphique));
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests[0].informativeText,
        KLStringCat::localizedStringForKey(QStringLiteral("KL_LOC_DEV_EN_COURS")));

    // With a maker: the designer asked for, and no alert.
    RecordingDesigners designers;
    {
        const KLInstalledWindowMaker<KLArbreDesignerMaker> installed(&designers);
        EXPECT_TRUE(KLArbreDesignerMaker::ouvrirDesigner(Designer::Eventail));
        EXPECT_TRUE(KLArbreDesignerMaker::ouvrirDesigner(Designer::Classique));
    }
    EXPECT_EQ(designers.opened, (QList<Designer> { Designer::Eventail, Designer::Classique }));
    EXPECT_EQ(alerts.requests.size(), 1);
    EXPECT_FALSE(KLArbreDesignerMaker::current());
}

} // namespace
