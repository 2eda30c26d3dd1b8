#pragma once

#include "core/registry/base_behaviour.h"

namespace Vexlo
{

// A short message that goes away by itself.
class BaseToast : public _BaseBehaviour
{
public:
    virtual bool IsShowing() const { return m_IsShowing; }
    virtual void Show() { SetShowing(true); }
    virtual void Hide() { SetShowing(false); }

private:
    void SetShowing(bool isShowing)
    {
        m_IsShowing = isShowing;
        object().SetActive(isShowing);
    }

    bool m_IsShowing = false;
};

} // namespace Vexlo
