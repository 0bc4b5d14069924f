/*
 * Holds the throw for a Ref that is dereferenced without a living target.
 */
#include "engine/core/ref.h"

namespace Engine {

void ThrowEmptyRef() { throw EmptyRefError(); }

}  // namespace Engine
