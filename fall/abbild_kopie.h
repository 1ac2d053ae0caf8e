#pragma once
// The two directions of a case-file mapping: one list of (file item,
// variable) pairs is run with `InFall` by the writer and with `AusFall` by
// the reader, so that the two cannot disagree on a variable.
namespace mv::fall::abbild {

struct InFall {
  template <class T>
  void operator()(T& feld, const T& variable) const {
    feld = variable;
  }
  // The file holds a list index where the case state holds the number 1..n.
  void Listenindex(int& feld, int nummer) const { feld = nummer - 1; }
};

struct AusFall {
  template <class T>
  void operator()(const T& feld, T& variable) const {
    variable = feld;
  }
  void Listenindex(int feld, int& nummer) const { nummer = feld + 1; }
};

}  // namespace mv::fall::abbild
