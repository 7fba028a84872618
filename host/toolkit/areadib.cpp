// Drawing areas and mouse receivers.
#include "host/toolkit/areadib_qt.h"
#include "host/toolkit/componente_qt.h"

#include "platform/qzassert.h"
#include "platform/velkit/areadib.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace {

constexpr const char* modulo = "velkit areas";

class VkAreaWidget : public QWidget
{
public:
    explicit VkAreaWidget(QSize natural) : natural_(natural) {}
    QSize sizeHint() const override { return natural_; }
    QSize minimumSizeHint() const override { return natural_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        Componente_t* comp = vk_comp_de_widget(this);
        if (comp == nullptr)
            return;
        QPainter pintor(this);
        DatosGraficos_t datos;
        datos.pintor = &pintor;
        datos.fuente = font();
        const VkDespacho despacho;
        Evento_t evento{comp, 0, false, &datos};
        for (auto& r : comp->receptores) {
            if (r->tipo != TipoReceptor::dibujo)
                continue;
            r->manejador(&evento, r->bloque);
            if (evento.parar)
                break;
        }
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            pulsado_ = true;
        lanza_hacia_arriba(vk_raton::pulsado);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        lanza_hacia_arriba(vk_raton::soltado);
        const bool click = pulsado_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
        pulsado_ = false;
        if (click)
            lanza_hacia_arriba(vk_raton::click);
    }
    void mouseMoveEvent(QMouseEvent*) override { lanza_hacia_arriba(vk_raton::movido); }
    void wheelEvent(QWheelEvent*) override { lanza_hacia_arriba(vk_raton::rueda); }

private:
    // The area's mouse events reach its ancestors' receivers too.
    void lanza_hacia_arriba(uint32_t evento)
    {
        const VkDespacho despacho;
        for (Componente_t* c = vk_comp_de_widget(this); c != nullptr; c = c->padre)
            vk_lanza(c, TipoReceptor::raton, evento);
    }

    QSize natural_;
    bool pulsado_ = false;
};

} // namespace

Componente_t* areadib_crea(const char* nombre, uint32_t ancho, uint32_t alto)
{
    return new Componente_t(nombre, new VkAreaWidget(QSize(static_cast<int>(ancho), static_cast<int>(alto))));
}

ReceptorDibujo_t* rcpdibujo_creaConDato(vk_func_receptor_t manejador, bloque_parametros_t* bloque, uint32_t)
{
    if (manejador == nullptr) {
        error_interno("(manejador) != NULL", modulo, __LINE__, 0);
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
    if (comp == nullptr || receptor == nullptr || receptor->tipo != TipoReceptor::dibujo) {
        error_interno("(comp) != NULL && drawing receiver", modulo, __LINE__, 0);
        delete receptor;
        return;
    }
    comp->receptores.emplace_back(receptor);
    if (comp->widget != nullptr)
        comp->widget->update();
}

DatosGraficos_t* evtdibujo_getDatosGraficos(Evento_t* evento)
{
    return evento != nullptr ? static_cast<DatosGraficos_t*>(evento->datos) : nullptr;
}

ReceptorRaton_t* rcpraton_creaConDato(uint32_t evento, vk_func_receptor_t manejador, bloque_parametros_t* bloque)
{
    if (manejador == nullptr) {
        error_interno("(manejador) != NULL", modulo, __LINE__, 0);
        return nullptr;
    }
    auto* r = new Receptor_t;
    r->tipo = TipoReceptor::raton;
    r->evento = evento;
    r->manejador = manejador;
    r->bloque = bloque;
    return r;
}

void comp_anadeReceptorRaton(Componente_t* comp, ReceptorRaton_t* receptor)
{
    if (comp == nullptr || receptor == nullptr || receptor->tipo != TipoReceptor::raton) {
        error_interno("(comp) != NULL && mouse receiver", modulo, __LINE__, 0);
        delete receptor;
        return;
    }
    comp->receptores.emplace_back(receptor);
}
