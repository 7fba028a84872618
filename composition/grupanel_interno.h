// What the files of the group panel module share: the options of the one
// builder, the buttons of the title bar and the records they keep.
#pragma once

#include "support/memory.h"
#include "support/text.h"

#include "vormika/grupanel.h"

/// Where a help panel goes beside the data.
namespace grupanel_posicion_ayuda {
inline constexpr uint32_t encima = 0;
inline constexpr uint32_t debajo = 1;
inline constexpr uint32_t debajo_tambien = 2;
} // namespace grupanel_posicion_ayuda

/// The lock of a title bar. `check` is the title check it enables with the
/// data; `modo_check` tells whether that check enables the data too.
struct i_datos_boton_bloquear_t
{
    grupanel_modo_bloqueo_t modo = grupanel_bloqueo::solo_icono;
    qzbool* bloqueado = nullptr;
    qzbool estado = FALSO;
    Componente_t* icono = nullptr;
    Componente_t* check = nullptr;
    Panel_t* panel = nullptr;
    grupanel_modo_check_t modo_check = grupanel_check::sin_efecto;
};

/// The fold arrow: the panel it shows and hides and the key its state is
/// remembered under (an owned copy, or null).
struct i_datos_boton_plegar_desplegar_t
{
    Panel_t* panel = nullptr;
    vk::OwnedAnsi clave;
    qzbool desplegado = CIERTO;
    grupanel_modo_redisposicion_t modo_redisposicion = grupanel_redisposicion::segun_dialogo;
    Componente_t* icono = nullptr;
};

VK_TYPE_TAG(i_datos_boton_bloquear_t);
VK_TYPE_TAG(i_datos_boton_plegar_desplegar_t);

namespace vk::grupanel {

/// Everything a group can be made of. Panels, the icon and the components
/// are taken over; texts are borrowed for the call.
struct Grupo
{
    Imagen_t* icono = nullptr;
    Componente_t* titulo = nullptr;
    uint32_t alineacion_titulo = 0;
    Componente_t* derecha = nullptr;
    Panel_t* panel = nullptr;
    grupanel_posicion_datos_t posicion_datos = grupanel_posicion::debajo;
    Panel_t* ayuda = nullptr;
    uint32_t posicion_ayuda = grupanel_posicion_ayuda::encima;
    qzbool* bloqueado = nullptr;
    const WCHAR* tooltip_bloqueo = nullptr;
    grupanel_modo_bloqueo_t modo_bloqueo = grupanel_bloqueo::solo_icono;
    // Made before the builder when a title check must know it.
    i_datos_boton_bloquear_t* bloqueo = nullptr;
    qzbool desplegable = FALSO;
    const char* clave = nullptr;
    qzbool desplegado_por_defecto = CIERTO;
    grupanel_estilo_t estilo = 0;
};

/// The group; null (everything handed in destroyed) after an internal error.
Panel_t* grupanel_crea(Grupo g);

/// Frees what an export was handed when it refuses its arguments; any may
/// be null.
void descarta_entregado(Panel_t* panel, Componente_t* titulo = nullptr, Imagen_t* icono = nullptr);

/// The help or action button on the right of a title bar. At most one is
/// made: a help text wins over a panel function, which wins over a help
/// image, a dialog function and an action button.
struct Derecha
{
    const WCHAR* titulo = nullptr; // of the help dialogs
    const WCHAR* texto_ayuda = nullptr;
    grupanel_func_panel_ayuda_t func_panel = nullptr;
    grupanel_func_panel_ayuda_1extra_t func_panel_1extra = nullptr;
    void* extra = nullptr;
    Imagen_t* icono_ayuda = nullptr; // taken over; the shared help icon when null
    grupanel_func_dialogo_ayuda_t func_dialogo = nullptr;
    Imagen_t* imagen_ayuda = nullptr; // taken over
    Imagen_t* icono_boton = nullptr;  // taken over
    const WCHAR* tooltip_boton = nullptr;
    callback_t** callback_boton = nullptr;
    bool con_boton = false;
};

/// The right component, or null when none is asked for. Reports a null
/// address of the action's callback and answers null.
Componente_t* crea_derecha(Derecha d);

/// A help text on the look of a tooltip, its lines `ancho` characters wide;
/// null when the text is null or empty.
Panel_t* crea_panel_ayuda_texto(const WCHAR* texto, uint32_t ancho);

/// The lock icon for a record whose mode, flag and governed parts are set;
/// the icon owns the record.
Componente_t* crea_boton_bloqueo(i_datos_boton_bloquear_t* b, const WCHAR* tooltip);
/// Applies the lock's state to its icon, data and check.
void aplica_bloqueo(i_datos_boton_bloquear_t* b);
/// Whether the lock lets its data be enabled.
bool bloqueo_permite(const i_datos_boton_bloquear_t* b);

} // namespace vk::grupanel
