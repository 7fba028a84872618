// Labels: an icon of a kind beside a read-only text area.
#include "support/check.h"
#include "support/text.h"

#include "resources/icons.h"
#include "vormika/pnetiqueta.h"

#include "platform/velkit/componente.h"
#include "platform/velkit/edit.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/sttext.h"

#include <array>

// Builds a horizontal box with an icon chosen by number and a borderless read-only text area. The
// narrow-text entry point widens its text and hands over to the wide one, which does all the work.
VK_MODULO("pnetiqueta (VORMIKA.DLL)")

namespace {

struct IconoEtiqueta
{
    vk_func_icono_t builder;
    const char* nombre;
};

// The caller's `tipo` is the index here, so the order is part of the interface: 2 gives the error
// icon. New kinds go at the end.
constexpr std::array<IconoEtiqueta, 4> iconos = {{
    {icono_recurso_info, "info"},
    {icono_recurso_warning, "warning"},
    {icono_recurso_error, "error"},
    {icono_recurso_interrog, "interrog"},
}};

} // namespace

Panel_t* pnetiqueta_panel(const char* texto, uint32_t tipo, uint32_t filas, uint32_t columnas)
{
    // The widened text is a temporary that lives until the call returns.
    return pnetiqueta_panel_u(vk::Wide{texto}, tipo, filas, columnas);
}

Panel_t* pnetiqueta_panel_u(const WCHAR* texto, uint32_t tipo, uint32_t filas, uint32_t columnas)
{
    // Checked before anything is created; 4 and above are reported and answer null.
    REQUIRE_OR(tipo < iconos.size(), nullptr);
    Panel_t* caja = panel_creaConDisposicion("info", dispcaja_creaCajaHorizontal());
    Panel_t* icono = panel_crea("icono");
    panel_anade(icono,
                sttext_creaIcono(imagen_nousar_carga_recurso(iconos[tipo].builder, 0, vk_modulo, iconos[tipo].nombre)));
    panel_anadePanel(caja, icono);
    // Keeps the icon level with the first line when the text has several.
    panel_alinear(icono, vk_alinea::arriba);
    Componente_t* area = edittext_creaAreaTextoSoloLectura_u("info", texto, filas, columnas, vk_barras::ninguna);
    comp_setBorde(area, FALSO);
    panel_anade(caja, area);
    panel_alinear(caja, vk_alinea::izquierda);
    panel_alinear(caja, vk_alinea::arriba);
    return caja;
}
