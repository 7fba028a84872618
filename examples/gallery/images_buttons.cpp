// The images page's buttons: photographs of a bay, colours, help, a drawn
// lamp and the answers that close the page.
#include "examples/gallery/images_sections.h"
#include "examples/gallery/pages.h"

#include "vormika/botondib.h"
#include "vormika/btnayuda.h"
#include "vormika/imagnsel.h"
#include "vormika/pnboton.h"
#include "vormika/pnbtnrgb.h"
#include "vormika/pnpanel.h"
#include "vormika/pnselimg.h"

#include "platform/qzarplan.h"
#include "platform/velkit.h"

namespace {

// Builds the images page's column of buttons and, after the page is accepted, prints and frees
// what they edited. gallery_section_buttons stacks the groups made by the functions above it,
// whose controls are bound by address to the variables below. These variables outlive the panel,
// so colours, lamp and answer carry over to the next opening. Photographs and illustrations are
// made on demand when their pointers are null, and gallery_print_buttons destroys them.
ArrPuntero fotos = nullptr;
uint32_t color_vigas = 0x2060A0;
uint32_t color_pilares = 0xC04020;
uint32_t color_cotas = 0x208040;
uint32_t color_texto = 0x000000;
uint32_t color_texto_programa = 0x000000;
// Bound to the answer row, whose buttons carry 1 and 2; the starting 0 is neither of them.
uint16_t respuesta = 0;
// Written by conmuta_lampara and read by dibuja_lampara; the two share nothing else.
bool lampara_encendida = false;
imagnsel_t* ilustracion = nullptr;
imagnsel_t* ilustracion_programa = nullptr;
imagnsel_t* ilustracion_defecto = nullptr;
Imagen_t* ilustracion_predefinida = nullptr;

// Adapts imagen_destruye to the void** signature with which the array's destruction calls back for
// each element.
void destruye_foto(void** foto)
{
    imagen_destruye(reinterpret_cast<Imagen_t**>(foto));
}

// The title call works on the address of the local parameter, so callers must go on with the
// returned pointer and not with the one they passed in.
Panel_t* titulado(const WCHAR* titulo, Panel_t* panel)
{
    pnpanel_pon_titulo_a_panel_u(titulo, &panel);
    return panel;
}

Panel_t* fila(const char* nombre, std::initializer_list<Panel_t*> paneles)
{
    Panel_t* p = panel_creaConDisposicion(nombre, dispcaja_creaCajaHorizontal());
    for (Panel_t* h : paneles)
        panel_anadePanel(p, h);
    panel_alinearPegado(p, vk_alinea::izquierda);
    return p;
}

Panel_t* fotografias()
{
    // An array that is still there is shown again as the user left it; filling it anew would lose
    // the edits and leak the old pictures.
    if (fotos == nullptr) {
        fotos = arr_CreaPunteroConTipo(0);
        arr_AppendPunteroConTipo(fotos, imagen_creaPredefinida(vk_icono_sistema::informacion, 48, 48));
        arr_AppendPunteroConTipo(fotos, imagen_creaPredefinida(vk_icono_sistema::advertencia, 48, 48));
    }
    return titulado(u"Photographs of the bay (drop image files on the empty cell)",
                    pnselimg_panel_edicion_imagenes(fotos, 3, 64, 64, CIERTO, 4));
}

Panel_t* colores()
{
    // Every button edits a variable of its own; the last one is also given the program's value and
    // a default.
    return titulado(u"Colours of beams, columns, dimensions and texts",
                    fila("colores", {pnbtnrgb_panel_boton_color_rgb(&color_vigas, nullptr),
                                     pnbtnrgb_panel_boton_color_rgb_con_tipo_bode_fino(&color_pilares, 24, 16),
                                     pnbtnrgb_panel_boton_color_rgb_ex(&color_cotas, 16, 16, CIERTO, nullptr),
                                     pnbtnrgb_panel_boton_color_rgb_conValorDefectoyPrograma(
                                         &color_texto, &color_texto_programa, 0x000000, nullptr)}));
}

// Passed to the help button as a function, not as a finished panel, so each call has to create a
// new one.
Panel_t* panel_ayuda()
{
    return pnpanel_encapsula(
        sttext_crea_u(u"Loads are combined with the factors of the chosen code.", vk_justifica::izquierda),
        vk_alinea::izquierda);
}

void muestra_manual(Evento_t* evento, bloque_parametros_t*)
{
    dlgavis_informacion_u(dialogo_getDialogoAccion(evento), u"The user's manual opens here.");
}

Panel_t* ayudas()
{
    Panel_t* p = panel_creaConDisposicion("ayudas", dispcaja_creaCajaHorizontal());
    panel_anade(p, btnayuda_creaBotonAyudaConPanel("ayuda_cargas", "Loads", "How loads are combined.", &panel_ayuda));
    panel_anade(p, btnayuda_creaBotonAyuda_u("ayuda_texto", u"About the bay", nullptr));
    Componente_t* barra = toolbar_creaEx("barra_ayuda", FALSO, CIERTO, 0);
    toolbar_anadeBoton(barra, btnayuda_creaToolbarAyuda_u("ayuda_barra", u"Spans are measured between axes."));
    panel_anade(p, barra);
    // The picture is handed over by address in the next line and is not touched here again.
    Imagen_t* seccion = imagen_creaPredefinida(vk_icono_sistema::informacion, 64, 64);
    panel_anade(p, btnayuda_creaBotonAyudaConImagen_u("ayuda_imagen", u"The section of the beam.", &seccion));
    panel_anadePanel(p, btnayuda_creaBotonAyudaDocumento("manual", rcpaccion_creaConDato(&muestra_manual, nullptr)));
    panel_alinearPegado(p, vk_alinea::izquierda);
    return titulado(u"Help", p);
}

// On the 20 by 20 area of the button, the square from 2 to 18 leaves a margin of 2 on each side.
void dibuja_lampara(void*, qzarplan_t* plano)
{
    qzarplan_escr_color_rgb(plano, lampara_encendida ? 0xF0C000 : 0x606060);
    qzplan_escr_rectangulo_relleno(plano, 2.0, 2.0, 18.0, 18.0);
}

void conmuta_lampara(Evento_t*, bloque_parametros_t*)
{
    // Only the flag changes here; the colour follows when dibuja_lampara next runs.
    lampara_encendida = !lampara_encendida;
}

Panel_t* lampara()
{
    return titulado(u"A drawn lamp", pnpanel_encapsula(botondib_nousar_crea_boton_dibujado(
                                                           "lampara", 20, 20, &dibuja_lampara, nullptr,
                                                           rcpaccion_creaConDato(&conmuta_lampara, nullptr), nullptr),
                                                       vk_alinea::izquierda));
}

Panel_t* ilustraciones()
{
    // One test stands for all four pointers, because they are created together here and released
    // together in gallery_print_buttons.
    if (ilustracion == nullptr) {
        ilustracion = imagnsel_crea_por_defecto();
        ilustracion_programa = imagnsel_crea_por_defecto();
        ilustracion_defecto = imagnsel_crea_por_defecto();
        ilustracion_predefinida = imagen_creaPredefinida(vk_icono_sistema::pregunta, 48, 48);
    }
    return titulado(u"Illustration of the report",
                    imagnsel_panel_edicion_con_valor_defecto(
                        ilustracion, ilustracion_programa, ilustracion_defecto, ilustracion_predefinida,
                        pnpanel_encapsula(sttext_crea_u(u"Printed beside the title", vk_justifica::izquierda),
                                          vk_alinea::izquierda),
                        64, 64));
}

Panel_t* respuestas()
{
    pnboton_t* pnboton = pnboton_prepara_panel_botones(0);
    pnboton_nousar_anyade_boton(pnboton, "guardar", u"Save and close", u"Keeps what the page shows", nullptr, CIERTO,
                                1);
    pnboton_nousar_anyade_boton(pnboton, "descartar", u"Discard", nullptr, nullptr, FALSO, 2);
    // The builder goes in by address and is finished with this call, so every answer must have
    // been added before it.
    return titulado(u"Answers", pnboton_nousar_panel_botones(&pnboton, &respuesta));
}

} // namespace

Panel_t* gallery_section_buttons()
{
    Panel_t* abajo = fila("abajo", {ayudas(), lampara()});
    Panel_t* p = panel_creaConDisposicion("botones", dispcaja_creaCajaVertical());
    // The elements of a braced list are evaluated from left to right, so all five panels exist
    // before the first is added; their order here is their order on the page, top to bottom.
    for (Panel_t* h : {fotografias(), colores(), abajo, ilustraciones(), respuestas()})
        panel_anadePanel(p, h);
    return p;
}

void gallery_print_buttons()
{
    // Counts and prints before anything is freed. Untouched, the section reports 2 photographs and
    // the colours 2060A0 C04020 208040 000000.
    gallery_printf("photographs %u, colours %06X %06X %06X %06X (program %06X), answer %u\n",
                   fotos != nullptr ? arr_NumElemsPuntero(fotos) : 0u, color_vigas, color_pilares, color_cotas,
                   color_texto, color_texto_programa, static_cast<unsigned>(respuesta));
    arr_DestruyeEstructurasConTipo(&fotos, &destruye_foto);
    // The kind is read from the object itself, so this has to come before the loop that destroys
    // it.
    if (ilustracion != nullptr)
        gallery_printf("illustration kind %u\n", ilustracion->tipo);
    // Going through the addresses lets imagnsel_destruye reach the file's own pointers, which
    // ilustraciones tests at the next build.
    for (imagnsel_t** v : {&ilustracion, &ilustracion_programa, &ilustracion_defecto})
        if (*v != nullptr)
            imagnsel_destruye(v);
    imagen_destruye_opcional(&ilustracion_predefinida);
}
