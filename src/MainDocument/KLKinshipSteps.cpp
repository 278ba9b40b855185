/*
 * Chains steps that may answer later and wraps callbacks for the document. klRunInTurn fills a
 * shared InTurn and runs index 0; each answer then starts the next index or goes to finish, which
 * calls done. The document is held by QPointer, so a late answer or click finds null instead of a
 * deleted object.
 */
#include "MainDocument/KLKinshipSteps.h"

#include "Application/KLAppController.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

// Holds the loop while a step is under way: the continuation handed to a
// step keeps it alive, and the loop keeps no continuation, so nothing is
// left behind once the last step has answered.
struct InTurn : std::enable_shared_from_this<InTurn> {
    QPointer<MyDocument> document;
    int count = 0;
    std::function<void(int, std::function<void(bool)>)> step;
    std::function<void()> done;

    void run(int index)
    {
        if (!document)
            return;
        // A count of 0 lands here on the first call, so done runs without any step.
        if (index >= count) {
            finish();
            return;
        }
        auto self = shared_from_this();
        // One flag per step, shared by copies of its continuation, so a repeated answer cannot run
        // the following index twice.
        auto answered = std::make_shared<bool>(false);
        step(index, [self, index, answered](bool stop) {
            if (*answered)
                return;
            *answered = true;
            if (stop) {
                if (self->document)
                    self->finish();
            } else {
                self->run(index + 1);
            }
        });
    }
    void finish()
    {
        // Emptied before the call, so a finish() reached again from inside it finds nothing to
        // run.
        std::function<void()> call = std::move(done);
        done = nullptr;
        if (call)
            call();
    }
};

} // namespace

void klRunInTurn(MyDocument *document, int count,
    std::function<void(int index, std::function<void(bool stop)> next)> step, std::function<void()> done)
{
    auto loop = std::make_shared<InTurn>();
    loop->document = document;
    loop->count = count;
    loop->step = std::move(step);
    loop->done = std::move(done);
    loop->run(0);
}

void klShowCoherenceNotice(MyDocument *document, const char *messageKey)
{
    QPointer<MyDocument> target(document);
    KLAppController::klGrowlAlertWithMessage(
        KLStringCat::localizedStringForKey(QString::fromLatin1(messageKey)),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_COHERENCE_GROWL_TITLE")), [target] {
            if (target)
                target->controlerLaCoherence();
        });
}

std::function<void()> klOnce(std::function<void()> call)
{
    auto pending = std::make_shared<std::function<void()>>(std::move(call));
    // Copies of the returned function share pending: a call through one empties it for all.
    return [pending] {
        std::function<void()> now = std::move(*pending);
        *pending = nullptr;
        if (now)
            now();
    };
}
