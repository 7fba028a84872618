// Two lists that move together. The left list leads: what one list does to
// its rows, its order, its selection or its scrolling, the other does too.
#include "host/toolkit/lista_qt.h"

#include "platform/qzassert.h"
#include "support/check.h"

#include <QScrollBar>

// Pairs two lists by storing in each a pointer to the other, then replays row and selection
// changes on the partner through one guarded helper. Scrolling bypasses that helper: the two
// scroll bars are connected directly.
VK_MODULO("velkit lista")

namespace {

// Runs `f` on the other list of a pair, once, without coming back.
template <class F>
void en_la_otra(Lista_t* lista, F f)
{
    Lista_t* otra = lista->sincronizada;
    // Both flags are tested and set because the replayed operation may itself ask to be mirrored;
    // that nested request finds them raised and returns, which ends the echo.
    if (otra == nullptr || lista->propagando || otra->propagando)
        return;
    lista->propagando = true;
    otra->propagando = true;
    f(otra);
    otra->propagando = false;
    lista->propagando = false;
}

} // namespace

void vk_lista_sincroniza_insercion(Lista_t* lista, uint32_t posicion, uint32_t cuantas)
{
    en_la_otra(lista, [&](Lista_t* otra) {
        std::vector<void*> nuevas;
        // The partner makes its own default rows, since its records may be of another type than
        // those of the list that changed.
        for (uint32_t i = 0; i < cuantas; ++i)
            if (void* f = otra->crea_fila_defecto())
                nuevas.push_back(f);
        otra->inserta(posicion, nuevas);
    });
}

void vk_lista_sincroniza_borrado(Lista_t* lista, const std::vector<uint32_t>& indices)
{
    en_la_otra(lista, [&](Lista_t* otra) { otra->borra(indices, true); });
}

void vk_lista_sincroniza_permutacion(Lista_t* lista, const std::vector<uint32_t>& nuevo_a_viejo)
{
    en_la_otra(lista, [&](Lista_t* otra) {
        // A permutation only fits a list of its own length. With {2, 0, 1}, old row 2 comes first,
        // and a partner with four rows is left as it was.
        if (otra->num_filas() == nuevo_a_viejo.size())
            otra->aplica_permutacion(nuevo_a_viejo);
    });
}

void vk_lista_sincroniza_seleccion(Lista_t* lista)
{
    en_la_otra(lista, [&](Lista_t* otra) {
        otra->desde_codigo = true;
        otra->selecciona_varias(lista->seleccionadas(), lista->seleccionado());
        otra->desde_codigo = false;
    });
}

void lista_sincroniza_verticalmente_2_listas(Lista_t* izquierda, Lista_t* derecha, qzbool oculta_barra)
{
    REQUIRE_TEXT(izquierda != nullptr && derecha != nullptr && izquierda != derecha,
                 "(izquierda) != NULL && (derecha) != NULL && izquierda != derecha");
    izquierda->sincronizada = derecha;
    izquierda->es_izquierda = true;
    derecha->sincronizada = izquierda;
    derecha->es_izquierda = false;
    QScrollBar* a = izquierda->vista()->verticalScrollBar();
    QScrollBar* b = derecha->vista()->verticalScrollBar();
    // The two-way connection settles by itself, because a scroll bar emits valueChanged only when
    // its value really changes.
    QObject::connect(a, &QScrollBar::valueChanged, b, &QScrollBar::setValue);
    QObject::connect(b, &QScrollBar::valueChanged, a, &QScrollBar::setValue);
    if (oculta_barra == CIERTO)
        izquierda->vista()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Starts the pair in agreement by giving the right list the selection of the left.
    vk_lista_sincroniza_seleccion(izquierda);
}

// Answers CIERTO only for the left list; the right one gets FALSO and a null partner, although it
// is paired too.
qzbool lista_esta_sincronizada_verticalmente_con_otra_lista(Lista_t* lista, Lista_t** otra)
{
    const bool es = lista != nullptr && lista->sincronizada != nullptr && lista->es_izquierda;
    if (otra != nullptr)
        *otra = es ? lista->sincronizada : nullptr;
    return es ? CIERTO : FALSO;
}
