#pragma once

#include <taxation/platform/Export.h>

#include <string>

namespace Dovu::BusinessRules::Taxation {

/// How a host's dialog should show one check box.
///
/// The setters chain, and reach each other through the virtual calls, so that a derived class can
/// change one and have the others follow. It is a value: never delete one through a base pointer.
class DOVU_API CheckBoxState {
public:
    explicit CheckBoxState(bool visible = true, bool enabled = true, bool checked = false)
        : m_visible(visible), m_enabled(enabled), m_checked(checked) {}

    /// The host's own name for the box.
    std::string GetRegisteredName() const { return m_registeredName; }
    void RegisterName(const std::string& name) { m_registeredName = name; }

    virtual bool IsChecked() const { return m_checked; }
    virtual CheckBoxState& SetCheck(bool checked) { return checked ? Check() : Uncheck(); }
    virtual CheckBoxState& Check() { return Set(m_checked, true); }
    virtual CheckBoxState& Uncheck() { return Set(m_checked, false); }

    virtual bool IsVisible() const { return m_visible; }
    virtual CheckBoxState& SetVisible(bool visible) { return visible ? Show() : Hide(); }
    virtual CheckBoxState& Show() { return Set(m_visible, true); }
    virtual CheckBoxState& Hide() { return Set(m_visible, false); }

    virtual bool IsEnabled() const { return m_enabled; }
    virtual CheckBoxState& SetEnabled(bool enabled) { return enabled ? Enable() : Disable(); }
    virtual CheckBoxState& Enable() { return Set(m_enabled, true); }
    virtual CheckBoxState& Disable() { return Set(m_enabled, false); }

    virtual CheckBoxState& SetState(bool visible, bool enabled, bool checked) {
        return SetVisible(visible).SetEnabled(enabled).SetCheck(checked);
    }

private:
    CheckBoxState& Set(bool& flag, bool value) {
        flag = value;
        return *this;
    }

    std::string m_registeredName;
    bool m_visible;
    bool m_enabled;
    bool m_checked;
};

}  // namespace Dovu::BusinessRules::Taxation
