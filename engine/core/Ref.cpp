/*
 * Logs a failed dereference before throwing, so the message is recorded even where the exception
 * is caught quietly.
 */
#include "engine/core/Ref.h"

#include "engine/core/Debug.h"

namespace engine {

void ThrowMissingReference(const char* typeName) {
    std::string what = std::string("MissingReferenceException: the ") + typeName +
                       " this field refers to has been destroyed (or was never set)";
    Debug::LogError(what);
    throw MissingReferenceException(what);
}

}  // namespace engine
