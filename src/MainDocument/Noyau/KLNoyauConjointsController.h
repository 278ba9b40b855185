#pragma once

#include "MainDocument/Noyau/KLNoyauListeController.h"

// The list of the centre person's spouses: one row per union, showing the
// spouse. A row selected with the mouse selects and publishes that union.
class KLNoyauConjointsController : public KLNoyauListeController
{
    Q_OBJECT
public:
    KLNoyauConjointsController(MyDocument *document, std::unique_ptr<KLNoyauListeView> view);

    void selectionDidChange() override;
    void didClickOnList() override;

protected:
    QList<qint64> elementIDs() const override;
    QList<qint64> orderIDs() const override;
    QVariantList rowObjects() const override;
    int ownerSelection() const override;
    bool storeOrdre(const QList<qint64> &ordre) override;
};
