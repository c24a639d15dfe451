// The pages of a book or a manual by number: the member of the screen that draws each page, or one
// member for a run of pages that is told which of them it draws. The screen's page method draws
// its page frame, then asks its table for the page; a number with no entry draws nothing more.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "shell/screens.h"

namespace shell {

template <class Screen>
class PageTable {
 public:
  struct Entry {
    // One page drawn by a member of its own.
    Entry(Page page, void (Screen::*member)())
        : first(page), last(page), draw([member](Screen& screen, Page) { (screen.*member)(); }) {}
    // Pages first..last drawn by one member that is given the page.
    Entry(Page first, Page last, void (Screen::*member)(Page))
        : first(first), last(last), draw([member](Screen& screen, Page page) { (screen.*member)(page); }) {}

    Page first, last;
    std::function<void(Screen&, Page)> draw;
  };

  PageTable(std::initializer_list<Entry> entries) : entries_(entries) {}

  // Draws `page` on `screen` with the entry that holds it, if any.
  void draw(Screen& screen, Page page) const {
    for (const Entry& entry : entries_) {
      if (page >= entry.first && page <= entry.last) {
        entry.draw(screen, page);
        return;
      }
    }
  }

 private:
  std::vector<Entry> entries_;
};

}  // namespace shell
