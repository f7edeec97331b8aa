#pragma once

// The E-UTRAN request kinds.

#include <array>
#include <vector>

#include "kw_radiokit_impl/feature_zol_tuning/eutran_idl.h"
#include "kw_radiokit_impl/feature_zol_tuning/request_shim.h"

namespace zol_tuning {

// The set-up with which both TX kinds begin.
template <class I, Req kind, uint16_t subBlockId>
class EutranTxRequest : public RequestShim<I, kind, subBlockId> {
 public:
  KW_PROPERTY(long, BandNumber, kEutranBands.first);
  KW_PROPERTY(long, Property2, 0);
  KW_PROPERTY(long, Property3, 1);
  KW_PROPERTY(long, Property4, 0);
  KW_PROPERTY(long, Property5, 0);
  KW_PROPERTY(long, Property6, 0);
  KW_PROPERTY(long, Property7, 6);
  KW_PROPERTY(long, Property8, 0);

 protected:
  void WriteSetUp(FrameWriter& out) const {
    out.U32(EutranBandNumberToMask(BandNumber)).U16(Property2);
    out.U8(Property3).U8(Property4).U8(Property5).U8(Property6).U8(Property7).Zeros(3).U16(Property8);
  }
};

class CZolTuningEutranTxControlReqForwardingShim
    : public EutranTxRequest<IZolTuningEutranTxControlReq, Req::kEutranTxControl, 0x3002> {
 public:
  KW_PROPERTY(long, Property9, 0);
  KW_PROPERTY(long, Property10, 0);
  KW_PROPERTY(double, Property11, 0.0);
  KW_PROPERTY(double, Property12, 0.0);
  KW_PROPERTY(long, Property13, 0);

  // Hosts may use these two on a request of any kind.
  STDMETHODIMP get_Property14(long index, long* value) override {
    return property::GetAt(kPropertyRules, value, property14_, index);
  }
  STDMETHODIMP put_Property14(long index, long value) override {
    return property::PutAt(kPropertyRules, property14_, index, value);
  }

 private:
  void WriteFields(FrameWriter& out) const override {
    WriteSetUp(out);
    out.U8(Property9).U8(Property10).Fixed16(Property11, 4).Fixed16(Property12, 4).U16(Property13);
    out.EachU16(property14_);
  }

  std::array<long, 2> property14_{};
};

class CZolEutranTxPowerReqForwardingShim
    : public WithPoints<EutranTxRequest<IZolKetroEutranTxPowerTuningReq, Req::kEutranTxPower, 0x3001>> {
 public:
  KW_PROPERTY(long, Property9, 0);
  KW_PROPERTY(long, Property10, 0);
  KW_PROPERTY(long, Property11, 0);

 private:
  void WriteFields(FrameWriter& out) const override {
    WriteSetUp(out);
    out.U16(Property9).U16(Property10).U16(Property11).Count16(PointCount()).EachU16(PointWords());
  }
};

// Its items are nested sub-blocks. Phones get them grouped by type, whatever order they were added in.
class CZolEutranRxSequenceReqForwardingShim
    : public RequestShim<IZolTuningEutranRxSequenceReq, Req::kEutranRxSequence, 0x3003> {
 public:
  KW_PROPERTY(long, BandNumber, kEutranBands.first);

  STDMETHODIMP AddItemBB(long first, long second) override {
    return Change([&] { itemsBB_.push_back({first, second}); });
  }
  STDMETHODIMP AddItemBE(long first, long second, double third, long fourth) override {
    return Change([&] { itemsBE_.push_back({first, second, third, fourth}); });
  }
  STDMETHODIMP AddItemBD(long first, long second, double third, long fourth, long fifth,
                         long sixth) override {
    return Change([&] { itemsBD_.push_back({first, second, third, fourth, fifth, sixth}); });
  }
  STDMETHODIMP AddItemBC() override {
    return Change([&] { closed_ = true; });
  }

 private:
  struct ItemBB {
    static constexpr uint16_t kId = 0x00BB;
    void Write(FrameWriter& out) const { out.U8(second).U8(first); }  // swapped, as hosts expect

    long first, second;
  };

  struct ItemBE {
    static constexpr uint16_t kId = 0x00BE;
    void Write(FrameWriter& out) const { out.U8(first).Zeros(1).U16(second).Fixed16(third, 8).U16(fourth); }

    long first, second;
    double third;
    long fourth;
  };

  struct ItemBD {
    static constexpr uint16_t kId = 0x00BD;
    void Write(FrameWriter& out) const {
      out.U8(first).Zeros(1).U16(second).Fixed16(third, 6).U16(fourth).U16(fifth).U16(sixth / 10);
    }

    long first, second;
    double third;
    long fourth, fifth, sixth;
  };

  static constexpr uint16_t kClosingItem = 0x00BC;

  template <class Item>
  static void WriteItems(FrameWriter& out, const std::vector<Item>& items) {
    for (const Item& item : items) out.SubBlock(Item::kId, [&] { item.Write(out); });
  }

  void WriteFields(FrameWriter& out) const override {
    out.U32(EutranBandNumberToMask(BandNumber)).Zeros(2);
    out.Count16(itemsBB_.size() + itemsBE_.size() + itemsBD_.size() + (closed_ ? 1 : 0));
    WriteItems(out, itemsBB_);
    WriteItems(out, itemsBE_);
    WriteItems(out, itemsBD_);
    if (closed_) out.SubBlock(kClosingItem, [] {});
  }

  std::vector<ItemBB> itemsBB_;
  std::vector<ItemBE> itemsBE_;
  std::vector<ItemBD> itemsBD_;
  bool closed_ = false;
};

}  // namespace zol_tuning
