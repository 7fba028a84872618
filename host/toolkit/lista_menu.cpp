// The list's context menu: its own clipboard actions and multiple
// assignment, then the buttons the caller hands it.
#include "host/toolkit/imagen_qt.h"
#include "host/toolkit/lista_qt.h"
#include "host/toolkit/texto_qt.h"

#include "platform/velkit/imagen.h"

#include <QMenu>

namespace {

// Takes the image over: the pixmap is made first, then the image is destroyed.
QIcon icono_de(Imagen_t* imagen)
{
    QIcon icono(vk_imagen_pixmap(imagen, 16));
    imagen_destruye(&imagen);
    return icono;
}

// Names an entry by the button's text, or its tooltip when that is empty, or its name when there
// is no tooltip.
QString texto_de(Componente_t* boton)
{
    const WCHAR* texto = comp_getTexto_u(boton);
    if (texto == nullptr || *texto == 0)
        texto = comp_getToolTip_u(boton);
    return texto != nullptr ? vk_qstring(texto) : QString::fromStdString(comp_getNombre(boton));
}

} // namespace

QMenu* vk_lista_menu_contextual(Lista_t* lista, QWidget* padre)
{
    auto* menu = new QMenu(padre);
    qzbool cortar = FALSO, copiar = FALSO, pegar = FALSO;
    lista_copypaste_get_con_botones(lista, &cortar, &copiar, &pegar);
    // The entries hold the bare pointer to the list, so the menu must not outlive it.
    if (cortar == CIERTO)
        menu->addAction(icono_de(copypaste_icono_cut()), vk_lista_texto(vk_texto_lista::cortar),
                        [lista] { lista_copypaste_do_cut(lista); });
    if (copiar == CIERTO)
        menu->addAction(icono_de(copypaste_icono_copy()), vk_lista_texto(vk_texto_lista::copiar),
                        [lista] { lista_copypaste_do_copy(lista); });
    if (pegar == CIERTO)
        menu->addAction(icono_de(copypaste_icono_paste()), vk_lista_texto(vk_texto_lista::pegar),
                        [lista] { lista_copypaste_do_paste(lista); });
    if (lista_asigmult_con_boton_asignacion_multiple(lista) == CIERTO)
        menu->addAction(vk_lista_texto(vk_texto_lista::asignar),
                        [lista] { lista_asigmult_lanza_gestion_asignacion_multiple(lista); });
    if (lista->botones_menu == nullptr)
        return menu;
    // The line is drawn only when entries of the list's own stand above it.
    if (!menu->isEmpty())
        menu->addSeparator();
    for (uint32_t i = 0; i < arr_NumElemsPuntero(lista->botones_menu); ++i) {
        auto* boton = static_cast<Componente_t*>(arr_GetPunteroConTipo(lista->botones_menu, i));
        // A null in the caller's array stands for a separator.
        if (boton == nullptr) {
            menu->addSeparator();
            continue;
        }
        // Choosing the entry clicks the caller's button, so it must still exist then. Whether it
        // is enabled is read once, as the menu is built.
        QAction* accion = menu->addAction(texto_de(boton), [boton] { comp_provocaClickSimulado(boton); });
        accion->setEnabled(comp_estaActivo(boton) == CIERTO);
    }
    return menu;
}

// The list takes the array over and empties the caller's variable. The buttons themselves are not
// destroyed with the array.
void lista_set_comp_botones_para_menu_contextual_propio_de_la_lista(Lista_t* lista, ArrPuntero* botones)
{
    if (lista == nullptr || botones == nullptr)
        return;
    arr_DestruyeEstructurasConTipo(&lista->botones_menu, nullptr);
    lista->botones_menu = *botones;
    *botones = nullptr;
}
