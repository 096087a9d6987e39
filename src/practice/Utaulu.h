// The multiplication table window: the products 1 x 1 to 9 x 9 with headers.
#pragma once

#include <memory>

#include "platform/Lomake.h"

namespace Ui {
class TKertoTaulu;
}

namespace nopsa {

class TKertoTaulu : public TLomake {
  Q_OBJECT

 public:
  TKertoTaulu(TOhjelma& ohjelma, TIkkunat& ikkunat, QWidget* parent = nullptr);
  ~TKertoTaulu() override;

 private:
  void TaytaTaulukko();

  std::unique_ptr<Ui::TKertoTaulu> ui;
};

}  // namespace nopsa
