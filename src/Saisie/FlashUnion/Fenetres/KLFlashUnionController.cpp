#include "Saisie/FlashUnion/Fenetres/KLFlashUnionController.h"

#include "Saisie/Sources/Fenetres/KLSourceEventController.h"
#include "Saisie/Temoins/Fenetres/KLTemoinsController.h"

#include <QWidget>

struct KLFlashUnionController::Impl {
    QPointer<QWidget> view;
};

KLFlashUnionController::KLFlashUnionController(
    KLFlashUnionOwner &owner, MyDocument &document, QWidget *parent)
    : QObject(parent)
    , d(std::make_unique<Impl>())
    , m_owner(&owner)
    , m_document(&document)
{
    d->view = new QWidget(parent);
}

KLFlashUnionController::~KLFlashUnionController() = default;

QWidget *KLFlashUnionController::view() const
{
    return d->view;
}
void KLFlashUnionController::changeFieldsFromSaisieZOZ(const QVariantMap &fields)
{
    Q_UNUSED(fields)
}
void KLFlashUnionController::positionneVues() { }
void KLFlashUnionController::enableControls() { }
void KLFlashUnionController::invalidate()
{
    m_document = nullptr;
}
qint64 KLFlashUnionController::typeEvenementUnion() const
{
    return 61;
}
qint64 KLFlashUnionController::etatRecherche() const
{
    return 0;
}
QString KLFlashUnionController::strInfosOwner() const
{
    return m_owner ? m_owner->strConjointsNomPrenomsDatesCourtes() : QString();
}
void KLFlashUnionController::didBecomeFirstResponder(KLTextField *field)
{
    Q_UNUSED(field)
}
void KLFlashUnionController::completionDidChangeField(QObject *field, qint64 idSelectedElt)
{
    Q_UNUSED(field)
    Q_UNUSED(idSelectedElt)
}
void KLFlashUnionController::willPerformActionOnTemoins() { }
void KLFlashUnionController::didChooseNewTemoin(const KLLienIndividu &lien)
{
    Q_UNUSED(lien)
}
void KLFlashUnionController::removeTemoin(const KLLienIndividu &lien)
{
    Q_UNUSED(lien)
}
void KLFlashUnionController::didChooseNewSource(const KLSourceChoice &choice)
{
    Q_UNUSED(choice)
}
void KLFlashUnionController::removeLienSource(qint64 codeID)
{
    Q_UNUSED(codeID)
}
void KLFlashUnionController::didDoubleClickInSourcesList(const KLCoupleSourceLien &row)
{
    Q_UNUSED(row)
}
Qt::DropAction KLFlashUnionController::validateDropOnView(QWidget *view, const QDropEvent *sender)
{
    Q_UNUSED(view)
    Q_UNUSED(sender)
    return Qt::IgnoreAction;
}
void KLFlashUnionController::didDropOnView(QWidget *view, const QDropEvent *sender)
{
    Q_UNUSED(view)
    Q_UNUSED(sender)
}
bool KLFlashUnionController::eventFilter(QObject *watched, QEvent *event)
{
    return QObject::eventFilter(watched, event);
}
KLFlashUnionValues KLFlashUnionController::values() const
{
    return {};
}
