// Image panels and filler panels of the panel module.
#include "composition/pnpanel_imagenes.h"
#include "support/check.h"
#include "support/message.h"
#include "support/text.h"

#include "vormika/pnpanel.h"

#include "platform/qzarmath.h"
#include "platform/qzarmsgs.h"
#include "platform/velkit/areaimg.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/escritorio.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/paleta.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/receptor.h"
#include "platform/velkit/sttext.h"

using namespace vk::pnpanel;

// Builds panels that show a picture, alone, beside a text or beside a data panel, and filler
// panels that only hold room or say there is nothing to show. Every picture created here goes
// through pnpanel_crea_panel_imagen, which makes the image area, applies the options and wraps it
// in a panel. The composed forms then place that panel in a grid or border layout and return the
// outermost panel. An image passed in is handed over to the builder, so even a path that gives up
// has to dispose of it.
VK_MODULO("pnpanel (VORMIKA.DLL)")

namespace {

VK_MESSAGE(msg_pnpanel_vacio, "pnpanel.msg", 154, 67112, {.es = u"Vacío", .en = u"Empty"})

constexpr const char* nombre_area = "imagen";
constexpr uint32_t ancho_maximo_texto = 100;
constexpr uint32_t lado_fondo_vacio = 100;
// Passed to pnpaleta_tamano as an argument, so the side of a button is what the palette returns
// for 20 and not 20 itself.
constexpr uint32_t tamano_boton_dialogo = 20;
/// The group-panel background of the outermost level.
constexpr uint32_t nivel_grupo_exterior = 0;

// The area repaints its picture whenever its room changes. It is registered
// without a block, so one here means the receiver was built wrongly.
void redibuja_area(Evento_t* evento, bloque_parametros_t* bloque)
{
    REQUIRE(bloque == nullptr);
    comp_dibuja(evtcomp_getComponente(evento));
}

// Only CIERTO gives bold text; any other value gives plain. The width limit is set on the inner
// text object, which is why it is fetched from the component first.
Componente_t* texto_con_ancho_maximo(const WCHAR* texto, qzbool negrita)
{
    Componente_t* t = negrita == CIERTO ? sttext_creaNegrita_u(texto) : sttext_creaSimple_u(texto);
    sttext_establaceAnchoMaximo(sttext_getStText(t), ancho_maximo_texto);
    return t;
}

} // namespace

Panel_t* vk::pnpanel::pnpanel_crea_panel_imagen(Imagen_t* imagen, const OpcionesPanelImagen& opciones)
{
    // The image's own background colour becomes the transparent one. This alters the image itself
    // and is done before the area receives it. A null image skips the step, and the area is still
    // created.
    if (opciones.transparente == CIERTO && imagen != nullptr)
        imagen_setTransparente(imagen, CIERTO, imagen_dame_color_fondo_rgb(imagen));
    Componente_t* area = areaimg_crea(nombre_area, imagen);
    // The null data given here is what redibuja_area expects to get back as its block; registering
    // with data would trip its check.
    comp_anadeReceptorComp(area, rcpcomp_creaConDato(vk_evento::redimensionado, &redibuja_area, nullptr));
    if (opciones.hundida == CIERTO)
        comp_setTipoBorde(area, vk_tipo_borde::hundido);
    if (opciones.tooltip != nullptr)
        comp_setToolTip_u(area, opciones.tooltip);
    // The area is made transparent first, and dark mode then sets the dark panel colour in a
    // second call. Keep that order, since both calls deal with the same background.
    if (opciones.transparente == CIERTO) {
        comp_setColorFondoTransparente(area);
        if (pnpaleta_get_dark_mode() == CIERTO)
            comp_setColorFondo(area, pnpaleta_color_rgb(vk_color::panel_oscuro));
    }
    return pnpanel_encapsula_pegado(area);
}

Panel_t* pnpanel_panel_imagen(Imagen_t* imagen)
{
    return pnpanel_crea_panel_imagen(imagen, {});
}

// A null tooltip gives the same panel as no tooltip at all, because the builder skips it.
Panel_t* pnpanel_panel_imagen_con_tooltip_u(Imagen_t* imagen, const WCHAR* tooltip)
{
    return pnpanel_crea_panel_imagen(imagen, {.tooltip = tooltip});
}

Panel_t* pnpanel_panel_imagen_hundida(Imagen_t* imagen)
{
    return pnpanel_crea_panel_imagen(imagen, {.hundida = CIERTO});
}

Panel_t* pnpanel_panel_imagen_transparente(Imagen_t* imagen)
{
    return pnpanel_crea_panel_imagen(imagen, {.transparente = CIERTO});
}

Panel_t* vk::pnpanel::pnpanel_panel_imagen_con_texto_ex(Imagen_t* imagen, const WCHAR* texto, qzbool negrita)
{
    Panel_t* panel_imagen = pnpanel_panel_imagen(imagen);
    panel_alinear(panel_imagen, vk_alinea::arriba);
    // One row with two columns: the picture goes in row 0, column 0 and the text in row 0, column
    // 1.
    Panel_t* panel = panel_creaConDisposicion("imagen_con_texto", dispcaja_creaGrid(1, 2));
    panel_setEnGrid(panel, 0, 0, panel_imagen);
    panel_anadeEnGrid(panel, 0, 1, texto_con_ancho_maximo(texto, negrita));
    panel_alinear(panel, vk_alinea::arriba);
    panel_alinear(panel, vk_alinea::izquierda);
    return panel;
}

Panel_t* pnpanel_panel_imagen_con_texto_u(Imagen_t* imagen, const WCHAR* texto)
{
    return pnpanel_panel_imagen_con_texto_ex(imagen, texto, FALSO);
}

Panel_t* pnpanel_panel_imagen_con_texto(Imagen_t* imagen, const char* texto)
{
    // The converted text is a temporary that lives until this call returns, so its pointer is good
    // only during the call.
    return pnpanel_panel_imagen_con_texto_u(imagen, vk::Wide{texto});
}

Panel_t* pnpanel_panel_imagen_y_datos_u(Imagen_t* imagen, Panel_t* panel_datos, const WCHAR* tooltip, qzbool con_marco)
{
    // The image is destroyed before the check because the caller has already given it up. The
    // check below always fails at this point, since panel_datos is known to be null, and ends the
    // function with a null result.
    if (panel_datos == nullptr) {
        // The picture was handed over all the same.
        imagen_destruye_opcional(&imagen);
        REQUIRE_NOT_NULL_OR(panel_datos, nullptr);
    }
    Panel_t* panel_imagen = pnpanel_crea_panel_imagen(imagen, {.tooltip = tooltip});
    panel_alinearPegado(panel_imagen, vk_alinea::arriba);
    return pnpanel_panel_imagen_y_panel_datos(panel_imagen, panel_datos, con_marco);
}

Panel_t* pnpanel_panel_imagen_y_datos(Imagen_t* imagen, Panel_t* panel_datos, const char* tooltip, qzbool con_marco)
{
    return pnpanel_panel_imagen_y_datos_u(imagen, panel_datos, vk::Wide{tooltip}, con_marco);
}

// Puts two finished panels side by side, the picture at the west and the data in the centre.
// Margin and colour go on new wrappers, so the caller's own panels keep their settings.
Panel_t* pnpanel_panel_imagen_y_panel_datos(Panel_t* panel_imagen, Panel_t* panel_datos, qzbool con_marco)
{
    REQUIRE_NOT_NULL_OR(panel_imagen, nullptr);
    REQUIRE_NOT_NULL_OR(panel_datos, nullptr);
    const bool enmarcado = con_marco == CIERTO;
    // Without a frame the margin is 0, and it is still set on both wrappers, so the two halves are
    // always treated alike.
    const uint16_t marco = enmarcado ? pnpaleta_tamano(vk_tamano::margen_celdas) : 0;
    Panel_t* imagen = pnpanel_encapsula_panel_segun_redimensionable(panel_imagen);
    panel_setMarco(imagen, marco);
    Panel_t* datos = pnpanel_encapsula_panel_segun_redimensionable(panel_datos);
    panel_setMarco(datos, marco);
    // The colour is worked out from the caller's picture panel but painted on its wrapper, so that
    // it also covers the margin around the picture.
    if (enmarcado)
        comp_setColorFondo(panel_getComp(imagen),
                           pnpaleta_color_rgbe_tema_fondo_grupanel(panel_imagen, nivel_grupo_exterior, 0));
    // The last argument is the opposite of the frame: 0 when framed, 1 when not.
    Panel_t* resultado = pnpanel_crea_en_bordes_2_oeste_centro("img_y_dat", imagen, datos, enmarcado ? 0 : 1);
    // The question is put to the caller's data panel and not to its wrapper. If the data can't be
    // resized, the whole row is wrapped once more and that wrapper becomes the result, so the
    // margin setting below has to come after this step to reach the outermost panel.
    if (panel_esRedimensionable(panel_datos) == FALSO)
        resultado = pnpanel_encapsula_pegado(panel_getComp(resultado));
    panel_setSinMargenExteriorDialogo(resultado);
    return resultado;
}

Panel_t* pnpanel_panel_asistente(const char* nombre, Imagen_t* imagen, Panel_t* panel)
{
    Panel_t* panel_imagen = pnpanel_crea_panel_imagen(imagen, {});
    panel_alinear(panel_imagen, vk_alinea::izquierda);
    panel_alinear(panel_imagen, vk_alinea::arriba);
    // The inner panel is created even when there is no page. The centre of the outer one is then
    // always occupied, and a null panel merely leaves the inner centre empty.
    Panel_t* interior = panel_creaConDisposicion(nombre, dispborde_creaDisposicionEnBordes());
    if (panel != nullptr)
        panel_setEnBorde(interior, panel, vk_borde::centro);
    Panel_t* exterior = panel_creaConDisposicion(nombre, dispborde_creaDisposicionEnBordes());
    panel_setEnBorde(exterior, panel_imagen, vk_borde::oeste);
    panel_setEnBorde(exterior, interior, vk_borde::centro);
    pnpanel_set_margen_entre_celdas(exterior);
    return exterior;
}

Panel_t* pnpanel_panel_fondo_vacio_con_tamanyo(uint32_t ancho, uint32_t alto)
{
    Panel_t* panel = panel_creaConDisposicion("vacio", dispborde_creaDisposicionEnBordes());
    // The sizes arrive as 32-bit numbers but the component takes 16-bit ones, so nothing above
    // 65535 can be represented.
    comp_setDimMinimaExigida(panel_getComp(panel), cambtipo_unsigned_long_a_unsigned_short(ancho),
                             cambtipo_unsigned_long_a_unsigned_short(alto));
    comp_setColorFondo(panel_getComp(panel), pnpaleta_color_rgbe_tema_fondo(vk_fondo_tema::panel_vacio));
    return panel;
}

Panel_t* pnpanel_panel_fondo_vacio()
{
    return pnpanel_panel_fondo_vacio_con_tamanyo(lado_fondo_vacio, lado_fondo_vacio);
}

Panel_t* pnpanel_panel_fondo_vacio_con_tamano_maximizado()
{
    uint32_t ancho = 0;
    uint32_t alto = 0;
    // Only the size of the desktop is wanted, so the two position outputs are null. Both variables
    // start at 0 and hold a defined value whatever the call writes.
    toolkit_get_coordenadas_escritorio(nullptr, nullptr, &ancho, &alto);
    return pnpanel_panel_fondo_vacio_con_tamanyo(ancho, alto);
}

Panel_t* pnpanel_panel_simula_barra_botones_vacio()
{
    Panel_t* panel = panel_crea_vacio();
    // The side is the button size plus the small frame on both sides plus 2. If the palette
    // returned 20 and 3, it would be 20 + 2 * 3 + 2 = 28. The sum is computed in a wider type and
    // then cut back to 16 bits.
    const auto lado = static_cast<uint16_t>(pnpaleta_tamano(tamano_boton_dialogo) +
                                            2 * pnpaleta_tamano(vk_tamano::marco_pequeno) + 2);
    comp_setDimMinimaExigida(panel_getComp(panel), lado, lado);
    return panel;
}

Panel_t* vk::pnpanel::pnpanel_panel_sin_datos_con_texto(const WCHAR* texto, qzbool con_borde)
{
    // A null text selects the local message for "empty"; an empty but non-null text is shown as it
    // is.
    Componente_t* t = sttext_creaSimple_u(texto != nullptr ? texto : nousar_msglocal_original_u(msg_pnpanel_vacio));
    sttext_setTipoLetra(sttext_getStText(t), vk_letra::pequena);
    // Two wrappers are needed: the inner one is centred both ways, the outer one expands both
    // ways. The outer panel fills the room while the text stays in its middle, and the optional
    // border is drawn around the whole room and not tightly around the text.
    Panel_t* centrado = pnpanel_encapsula_pegado(t);
    panel_alinearPegado(centrado, vk_alinea::centro_horizontal);
    panel_alinearPegado(centrado, vk_alinea::centro_vertical);
    Panel_t* relleno = pnpanel_encapsula_panel_pegado(centrado);
    panel_alinearPegado(relleno, vk_alinea::expandido_horizontal);
    panel_alinearPegado(relleno, vk_alinea::expandido_vertical);
    if (con_borde == CIERTO)
        panel_setBorde(relleno, CIERTO);
    return relleno;
}

Panel_t* pnpanel_panel_sin_datos()
{
    return pnpanel_panel_sin_datos_con_texto(nullptr, CIERTO);
}
