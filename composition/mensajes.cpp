// Message panels: a system icon beside a short text, on the colours of its
// kind; and an image beside a bold text.
#include "composition/pnpanel_imagenes.h"
#include "composition/pnpanel_interno.h"
#include "support/check.h"
#include "support/text.h"

#include "vormika/pnpanel.h"

#include "platform/velkit/imagen.h"
#include "platform/velkit/paleta.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/sttext.h"

using namespace vk::pnpanel;

// Turns a text into a message panel with the system icon of its kind. The public functions only
// choose icon, background and frame, and pnpanel_panel_mensaje does the building; the narrow-text
// forms convert and call their wide twins. The last function is apart from these and reuses the
// image and text builder.
VK_MODULO(vk_modulo_pnpanel)

namespace {

constexpr uint32_t ancho_mensaje = 70;

/// Kinds of the system's message icons.
struct OpcionesMensaje
{
    // Has no default, so each kind must name its icon; left out of the initialiser it would
    // silently become 0.
    uint32_t icono;
    uint32_t fondo = VK_NINGUNO; // a theme background code, or none
    bool enmarcado = true;
};

Panel_t* pnpanel_panel_mensaje(const WCHAR* texto, const OpcionesMensaje& o)
{
    Componente_t* comp = sttext_creaSimple_u(texto);
    sttext_establaceAnchoMaximo(sttext_getStText(comp), ancho_mensaje);
    Panel_t* envoltorio = pnpanel_encapsula_comp_alineado(comp, pnpanel_alineacion::centro_izquierda);
    // "None" is not a theme code, so it is tested before the lookup and passed on as it is.
    // Information and question messages take this path; warnings and errors get a theme colour.
    const uint32_t color = o.fondo == VK_NINGUNO ? VK_NINGUNO : pnpaleta_color_rgbe_tema_fondo(o.fondo);
    return panel_con_icono_predefinido(o.icono, envoltorio, color, o.enmarcado ? CIERTO : FALSO);
}

} // namespace

Panel_t* pnpanel_panel_info(const char* texto)
{
    return pnpanel_panel_info_u(vk::Wide{texto});
}

Panel_t* pnpanel_panel_info_u(const WCHAR* texto)
{
    return pnpanel_panel_mensaje(texto, {.icono = vk_icono_sistema::informacion});
}

Panel_t* pnpanel_panel_advertencia(const char* texto)
{
    return pnpanel_panel_advertencia_u(vk::Wide{texto});
}

Panel_t* pnpanel_panel_advertencia_u(const WCHAR* texto)
{
    return pnpanel_panel_mensaje(texto, {.icono = vk_icono_sistema::advertencia, .fondo = vk_fondo_tema::advertencia});
}

// Same icon and colour as the ordinary warning; only the frame is dropped.
Panel_t* pnpanel_panel_advertencia_sin_margen_exterior_u(const WCHAR* texto)
{
    return pnpanel_panel_mensaje(
        texto, {.icono = vk_icono_sistema::advertencia, .fondo = vk_fondo_tema::advertencia, .enmarcado = false});
}

Panel_t* pnpanel_panel_error(const char* texto)
{
    return pnpanel_panel_error_u(vk::Wide{texto});
}

Panel_t* pnpanel_panel_error_u(const WCHAR* texto)
{
    return pnpanel_panel_mensaje(texto, {.icono = vk_icono_sistema::error, .fondo = vk_fondo_tema::error});
}

Panel_t* pnpanel_panel_pregunta_u(const WCHAR* texto)
{
    return pnpanel_panel_mensaje(texto, {.icono = vk_icono_sistema::pregunta});
}

Panel_t* pnpanel_panel_imagen_con_texto_negrita_u(Imagen_t* imagen, const WCHAR* texto)
{
    // The text limit here is the 100 of the shared image builder, not the 70 of the messages
    // above.
    return pnpanel_panel_imagen_con_texto_ex(imagen, texto, CIERTO);
}
