// Drawing receivers: the component's paint event runs them with a painter.
#include "host/toolkit/areadib_qt.h"
#include "host/toolkit/componente_qt.h"

#include "platform/qzarmem.h"
#include "platform/qzassert.h"
#include "platform/velkit/datgraf.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace {

constexpr const char* modulo = "velkit dibujo";

bool tiene_dibujo(const Componente_t* comp)
{
    for (const auto& r : comp->receptores)
        if (r->tipo == TipoReceptor::dibujo)
            return true;
    return false;
}

// Paints through the receivers of the widget's component. A filter is called
// inside the widget's paint event, so a painter may be opened on it here.
class FiltroDibujo : public QObject
{
public:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        if (e->type() != QEvent::Paint)
            return false;
        auto* w = static_cast<QWidget*>(objeto);
        Componente_t* comp = vk_comp_de_widget(w);
        if (comp == nullptr || comp->widget != w || !tiene_dibujo(comp))
            return false;
        // The background was filled before the paint event; what the
        // receivers draw is all the component paints.
        {
            QPainter pintor(w);
            DatosGraficos_t datos;
            datos.pintor = &pintor;
            datos.fuente = w->font();
            VkDespacho despacho;
            Evento_t evento;
            evento.componente = comp;
            evento.datos_graficos = &datos;
            const size_t n = comp->receptores.size();
            for (size_t i = 0; i < n && i < comp->receptores.size() && !evento.parar; ++i) {
                Receptor_t* r = comp->receptores[i].get();
                if (r->tipo == TipoReceptor::dibujo)
                    r->manejador(&evento, r->bloque);
            }
        }
        return true;
    }
};

FiltroDibujo* filtro_dibujo()
{
    static auto* filtro = new FiltroDibujo; // lives as long as the process
    return filtro;
}

} // namespace

ReceptorDibujo_t* rcpdibujo_creaConDato(vk_func_receptor_t manejador, bloque_parametros_t* bloque, uint32_t)
{
    if (manejador == nullptr) {
        error_interno("(manejador) != NULL", modulo, __LINE__, 0);
        qzarspy_bloque_destruye(&bloque);
        return nullptr;
    }
    auto* r = new Receptor_t;
    r->tipo = TipoReceptor::dibujo;
    r->manejador = manejador;
    r->bloque = bloque;
    return r;
}

void comp_setReceptorDibujo(Componente_t* comp, ReceptorDibujo_t* receptor)
{
    if (receptor == nullptr)
        return;
    if (comp == nullptr || comp->widget == nullptr || receptor->tipo != TipoReceptor::dibujo) {
        error_interno(comp == nullptr ? "(comp) != NULL" : "a drawing receiver", modulo, __LINE__, 0);
        delete receptor;
        return;
    }
    if (!tiene_dibujo(comp))
        comp->widget->installEventFilter(filtro_dibujo());
    comp->receptores.emplace_back(receptor);
}

DatosGraficos_t* evtdibujo_getDatosGraficos(Evento_t* evento)
{
    return evento != nullptr ? evento->datos_graficos : nullptr;
}

void datgraf_dibujaRectanguloRelleno(DatosGraficos_t* datos, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                     uint32_t rgb)
{
    if (datos == nullptr || datos->pintor == nullptr) {
        error_interno("(datos) != NULL", modulo, __LINE__, 0);
        return;
    }
    if (x2 <= x1 || y2 <= y1)
        return;
    datos->pintor->fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)),
                            QColor::fromRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
}

void comp_getCoordenadas(Componente_t* comp, int32_t* izquierda, int32_t* arriba, int32_t* derecha, int32_t* abajo)
{
    const QSize s = comp != nullptr && comp->widget != nullptr ? comp->widget->size() : QSize();
    if (comp == nullptr)
        error_interno("(comp) != NULL", modulo, __LINE__, 0);
    if (izquierda != nullptr)
        *izquierda = 0;
    if (arriba != nullptr)
        *arriba = 0;
    if (derecha != nullptr)
        *derecha = s.width();
    if (abajo != nullptr)
        *abajo = s.height();
}

void comp_set_estilo_adicional(Componente_t* comp, uint32_t estilo)
{
    if (comp == nullptr || comp->widget == nullptr) {
        error_interno("(comp) != NULL", modulo, __LINE__, 0);
        return;
    }
    if (estilo != vk_estilo_adicional::opaco) {
        error_interno("an additional style the toolkit knows", modulo, __LINE__, 0);
        return;
    }
    comp->widget->setAttribute(Qt::WA_OpaquePaintEvent, true);
}
