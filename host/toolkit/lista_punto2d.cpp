// The point list: a plain list over punto_t records with one number column
// per axis. Its order is the function's order, so it is never sorted.
#include "host/toolkit/lista_qt.h"

#include "platform/glifora2.h"
#include "platform/qzassert.h"
#include "platform/velkit/lista_punto2d.h"

#include <QVariant>

#include <cstddef>

namespace {

// Builds a table of points on top of the general list and later hands back the array being edited.
// Creation supplies the functions that make, copy, destroy and compare punto_t records, adds the x
// column before the y column, and marks the widget with a property. The lookup relies on that mark
// to recognise the lists made here.
constexpr const char* modulo = "velkit lista puntos";
constexpr uint32_t ancho_habitual = 260;
constexpr uint32_t alto_habitual = 180;

void* crea_punto()
{
    return creapunto(0.0, 0.0);
}

// Compares exactly, with no tolerance: 0.1 + 0.2 and 0.3 count as different, and a point with a
// NaN coordinate does not equal even itself.
qzbool mismo_punto(const void* a, const void* b)
{
    const auto* p = static_cast<const punto_t*>(a);
    const auto* q = static_cast<const punto_t*>(b);
    return p->x == q->x && p->y == q->y ? CIERTO : FALSO;
}

/// The axis a column edits.
struct Eje
{
    const WCHAR* titulo;
    size_t offset;
    double minimo, maximo, precision;
    uint32_t unidad;
};

Columna_t* columna_de(const Eje& eje, qzbool editable)
{
    return lista_nousar_columnaCreaNum_u(eje.titulo != nullptr ? eje.titulo : u"", vk_tipo_punto, eje.offset, nullptr,
                                         vk_campo::real, editable, eje.minimo, eje.maximo, eje.precision, eje.unidad,
                                         nullptr, FALSO, FALSO);
}

/// The lists made here, so that the edited points are found again.
constexpr const char* marca_punto2d = "vk_lista_punto2d";

} // namespace

Componente_t* lista_creaArrPunto2D_u(const char* nombre, const WCHAR* titulo_x, const WCHAR* titulo_y,
                                     ArrPunto2D puntos, double minimo_x, double maximo_x, double precision_x,
                                     uint32_t unidad_x, double minimo_y, double maximo_y, double precision_y,
                                     uint32_t unidad_y, uint32_t ancho, uint32_t alto, qzbool editable, Lista_t** lista)
{
    if (puntos == nullptr) {
        error_interno("(puntos) != NULL", modulo, __LINE__, 0);
        return nullptr;
    }
    // A value other than CIERTO counts as read-only, and both columns get the same answer.
    const qzbool edita = editable == CIERTO ? CIERTO : FALSO;
    Lista_t* l = nullptr;
    // A zero size is replaced on its own axis, so 0 by 300 becomes 260 by 300. The flag after
    // mismo_punto is the reverse of edita.
    Componente_t* comp = lista_nousar_crea(nombre, puntos, &crea_punto, sizeof(punto_t), vk_tipo_punto,
                                           ancho != 0 ? ancho : ancho_habitual, alto != 0 ? alto : alto_habitual,
                                           vk_seleccion_lista::varias_filas, &p_copia, &p_destruye, &mismo_punto,
                                           edita == CIERTO ? FALSO : CIERTO, nullptr, &l, FALSO);
    if (comp == nullptr)
        return nullptr;
    lista_setOrdenable(l, FALSO);
    lista_setNoOrdenableForzado(l);
    lista_columnaAnade(l,
                       columna_de({titulo_x, offsetof(punto_t, x), minimo_x, maximo_x, precision_x, unidad_x}, edita));
    lista_columnaAnade(l,
                       columna_de({titulo_y, offsetof(punto_t, y), minimo_y, maximo_y, precision_y, unidad_y}, edita));
    vk_widget_si_tiene(l)->setProperty(marca_punto2d, true);
    if (lista != nullptr)
        *lista = l;
    return comp;
}

ArrPunto2D lista_datosEdicionPunto2D(Lista_t* lista)
{
    if (lista == nullptr) {
        error_interno("(lista) != NULL", modulo, __LINE__, 0);
        return nullptr;
    }
    // On a list without the mark Qt returns an invalid QVariant, which toBool turns into false, so
    // the answer is null with no error reported.
    if (vk_widget_si_tiene(lista) == nullptr || !vk_widget_si_tiene(lista)->property(marca_punto2d).toBool())
        return nullptr;
    // Hands out the list's own pointer, not a copy, so changes made through it reach the rows
    // being edited.
    return lista->en_sitio ? lista->filas_caller : lista->copia_trabajo;
}
