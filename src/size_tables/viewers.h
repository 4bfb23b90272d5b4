// The four size tables: windows that show the sizes of rolled sections and tubes beside the section
// property window. They compute nothing and hand nothing back.
#pragma once

#include <array>

#include "pictures/picture.h"
#include "platform/controls.h"
#include "platform/placement.h"
#include "platform/window.h"

namespace kit::size_tables {

// A page of a table; a page larger than its place has widened the place and its window.
class PageBox : public PictureBox {
 public:
  PageBox(std::string_view name, bool bordered);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool bordered_;
};

// Rectangular tubes.
class Section_Tabel : public Window {
 public:
  Section_Tabel();

 private:
  Button exit_{"Command1", "退  出 &E", "退出"};
  PageBox page_{"Picture1", false};
};

// High-frequency welded H, with the sections whose flanges are too slender marked.
class Section_Tabel3 : public Window {
 public:
  Section_Tabel3();

 private:
  Button exit_{"Command1", "退  出 &E"};
  PageBox page_{"Image1", true};
};

// Three pages turned with "<<上一页" and "下一页>>". The window opens on page 1.
class PagedViewer : public Window {
 protected:
  PagedViewer(const WindowForm& form, std::string_view displayName, std::string_view exitCaption,
              std::array<Picture, 3> pages);

  // How much the pages have grown over `least`, in twips.
  [[nodiscard]] QSize growth(QSize least) const;
  // The display, then the page buttons and the exit button in a row that ends at `right`.
  void layOut(Place display, int buttonsTop, int right);

  Button exit_;

 private:
  void turnTo(std::size_t page);

  PageBox display_;
  Button previous_{"Command2", "<<上一页"};
  Button next_{"Command1", "下一页>>"};
  std::array<Picture, 3> pages_;
  std::size_t shown_ = 0;
};

// Circular tubes, seamless and welded.
class Section_Tabel2 : public PagedViewer {
 public:
  Section_Tabel2();

 private:
  Panel notes_{"Frame1"};
};

// Hot-rolled H and split T.
class Section_HotRolledH : public PagedViewer {
 public:
  Section_HotRolledH();
};

}  // namespace kit::size_tables
