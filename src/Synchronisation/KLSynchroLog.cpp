/*
 * Gives the logging category of the header its single definition and name.
 */
#include "Synchronisation/KLSynchroLog.h"

Q_LOGGING_CATEGORY(klSynchroLog, "kinloom.synchronisation")
