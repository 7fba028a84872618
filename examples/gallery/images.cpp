// The images page: a picture selector, a fixed grid of pictures and an image
// chosen from disk or dropped onto its area.
#include "examples/gallery/images_sections.h"
#include "examples/gallery/pages.h"

#include "vormika/imagsel.h"
#include "vormika/pnpanel.h"
#include "vormika/pnselimg.h"

#include "platform/velkit.h"

namespace {

// Builds the images page and reports its values after it is accepted. The static object registro
// hands construye and tras_aceptar to the gallery. The controls edit the variables below by
// address, so the two choices are kept from one opening to the next, while the picture from disk
// is destroyed after each report.
uint32_t seccion = 1;
uint32_t flecha = 0;
imagnfic_t* foto = nullptr;

Imagen_t* predefinida(uint32_t tipo)
{
    return imagen_creaPredefinida(tipo, 32, 32);
}

// The value indexes the table unchecked, so it has to be 0, 1 or 2; 1 gives "Warning". The names
// must keep the order of the three icons passed to imagsel_nousar_crea_1x3.
const char* nombre_flecha(uint32_t valor)
{
    static const char* nombres[] = {"Information", "Warning", "Error"};
    return nombres[valor];
}

Panel_t* construye()
{
    ArrPuntero secciones = arr_CreaPunteroConTipo(0);
    imagsel_append_imagen_u(secciones, u"Information", predefinida(vk_icono_sistema::informacion));
    imagsel_append_imagen_u(secciones, u"Warning", predefinida(vk_icono_sistema::advertencia));
    imagsel_append_imagen_u(secciones, u"Error", predefinida(vk_icono_sistema::error));
    imagsel_append_imagen_u(secciones, u"Question", predefinida(vk_icono_sistema::pregunta));
    Panel_t* selector = imagsel_panel(&secciones, imagsel_modo::en_linea, 4, FALSO, FALSO, &seccion);
    // The title call takes the address of the panel pointer and may replace it, so selector is
    // placed in the layout only afterwards.
    pnpanel_pon_titulo_a_panel_u(u"A picture selector", &selector);
    Panel_t* fija =
        imagsel_nousar_crea_1x3(&flecha, imagsel_modo::boton_y_dialogo, nombre_flecha, predefinida,
                                vk_icono_sistema::informacion, vk_icono_sistema::advertencia, vk_icono_sistema::error);
    pnpanel_pon_titulo_a_panel_u(u"A choice through a dialog", &fija);
    Panel_t* disco = pnselimg_imagen_disco_con_ver_ampliado(&foto, 160, 120);
    pnpanel_pon_titulo_a_panel_u(u"An image from disk (choose a file or drop one)", &disco);
    Panel_t* arriba =
        pnpanel_crea_en_vertical_2("imagenes", selector, fija, pnpanel_alineacion::arriba_izquierda_margen);
    Panel_t* izquierda = pnpanel_crea_en_vertical_3("imagenes", arriba, disco, gallery_images_windows(),
                                                    pnpanel_alineacion::arriba_izquierda_margen);
    // The two columns side by side; a larger dialog leaves its room to the right.
    return pnpanel_crea_en_horizontal_2("imagenes", izquierda, gallery_section_buttons(),
                                        pnpanel_alineacion::arriba_izquierda_pegado_margen);
}

void tras_aceptar()
{
    gallery_printf("section %u, choice %u\n", seccion, flecha);
    imagnfic_destruye(&foto);
    // This call and the next also free what their sections hold; the following construye allocates
    // it again.
    gallery_print_images_windows();
    gallery_print_buttons();
}

const GalleryRegistration registro({.nombre = "images",
                                    .descripcion = "Images",
                                    .resumen = "Picture selectors, an image from disk, drawn, help and colour buttons",
                                    .construye = construye,
                                    .tras_aceptar = tras_aceptar});

} // namespace
