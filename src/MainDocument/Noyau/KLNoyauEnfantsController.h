#pragma once

#include "MainDocument/Noyau/KLNoyauListeController.h"

// The list of the centre person's children. A row selected with the mouse
// selects and publishes that child; a row's control makes its child the
// centre person.
class KLNoyauEnfantsController : public KLNoyauListeController
{
    Q_OBJECT
public:
    KLNoyauEnfantsController(MyDocument *document, std::unique_ptr<KLNoyauListeView> view);

    void selectionDidChange() override;
    void didClickOnList() override;
    // The row that holds the control; a control outside the rows does nothing.
    void moveEnfantsToPC(QObject *sender) override;

protected:
    QList<qint64> elementIDs() const override;
    QVariantList rowObjects() const override;
    int ownerSelection() const override;
    bool storeOrdre(const QList<qint64> &ordre) override;
};
