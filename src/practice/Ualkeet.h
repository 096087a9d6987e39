// The basic exercises window: an endless run of small tasks with a picture of
// coloured blocks under a number line, and a sentence after each answer.
#pragma once

#include <QButtonGroup>
#include <QPainter>
#include <memory>

#include "platform/Lomake.h"
#include "platform/Ruudunlukija.h"
#include "platform/Vihjeet.h"
#include "practice/Alkeet.h"

namespace Ui {
class TAlkeetForm;
}

namespace nopsa {

class TAlkeetForm : public TLomake {
  Q_OBJECT

 public:
  TAlkeetForm(TOhjelma& ohjelma, TIkkunat& ikkunat, QWidget* parent = nullptr);
  ~TAlkeetForm() override;

  // The task on screen. Read by the tests and the soak run, which check the
  // picture and the sentences against it: the window shows only those.
  const TAlkeetTehtava& Tehtava() const { return tehtava_; }

 protected:
  void FormShow() override;
  void resizeEvent(QResizeEvent* tapahtuma) override;

 private:
  void FormResize();
  void AlkeetRadioGroupClick(int laji);
  void OKButtonClick();
  void OhjeCBoxClick();
  void UusiTehtava();
  void PiirraKuva(QPainter& piirtaja);
  int LueVastaus() const;

  std::unique_ptr<Ui::TAlkeetForm> ui;
  QButtonGroup lajit_;
  TVihjeKytkin vihjeet_;
  TKuuluttaja* kuuluttaja_;
  TAlkeetTehtava tehtava_;
};

}  // namespace nopsa
