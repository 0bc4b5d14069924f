#pragma once

#include "framework/core/singleton.h"
#include "framework/namespaces.h"

namespace Pellix {

// Shows short messages, one after another.
class PellixTipsPopManager : public Singleton<PellixTipsPopManager> {
public:
    void Init();
    void PopText(std::string text);
};

}  // namespace Pellix
