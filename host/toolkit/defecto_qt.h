// What the default-value forms of the bound controls share. Internal to
// host/toolkit.
//
// A control with a default value offers two entries in its context menu:
// "return to default" shows the default value, and "save as program value"
// marks the shown value to be written into the program-level variable as
// well. Nothing reaches the caller's variables before the dialog is accepted.
#pragma once

#include <QString>

#include <cstring>
#include <functional>

class QWidget;

/// Object names of the two entries, as tests find them.
inline constexpr const char* vk_accion_volver_defecto = "volver_defecto";
inline constexpr const char* vk_accion_guardar_programa = "guardar_programa";

/// Adds both entries to the widget's context menu. `guardar` is offered only
/// when the control has a program-level variable.
void vk_ofrece_valor_defecto(QWidget* widget, std::function<void()> volver, std::function<void()> guardar);

/// The program-level variable of a control with a default, and whether the
/// user marked the shown value for it. The variable may lie at any address
/// (a field of a packed record), so it is written byte by byte.
template <class T>
struct VkValorPrograma
{
    T* variable = nullptr;
    bool marcado = false;

    /// What "save as program value" does: nothing to offer without a
    /// variable.
    std::function<void()> conmuta()
    {
        if (variable == nullptr)
            return {};
        return [this] { marcado = !marcado; };
    }
    /// On accept: the accepted value goes to the variable too when marked.
    void escribe(const T& valor) const
    {
        if (marcado && variable != nullptr)
            std::memcpy(variable, &valor, sizeof valor);
    }
};
