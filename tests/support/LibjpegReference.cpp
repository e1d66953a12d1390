/*
 * Feeds JPEG bytes held in memory through libjpeg and returns plain structs that tests can
 * compare. Decoding and coefficient reading share one wrapper, which owns the decompressor and
 * turns a libjpeg error or warning into a returned message; an empty message is what sets ok. The
 * encoder goes the other way, from packed RGB rows to a JPEG string, and the last function scores
 * how far two byte sequences differ.
 */
#include "LibjpegReference.h"

#include <csetjmp>
#include <cmath>
#include <cstdio>

#include <jpeglib.h>

namespace testsupport {

namespace {

struct ErrorManager {
  // Must stay the first member: onError casts libjpeg's pointer to it back to the whole
  // ErrorManager.
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit does not return, so this jumps back to the setjmp in
// withDecompressor. The text is formatted first, while cinfo is still alive.
void onError(j_common_ptr cinfo) {
  auto* e = reinterpret_cast<ErrorManager*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, e->message);
  std::longjmp(e->jump, 1);
}

// Warnings (a corrupt stream that libjpeg would patch over) count as errors.
void onMessage(j_common_ptr cinfo, int level) {
  // Warnings come with level -1; trace messages, from 0 up, are dropped.
  if (level < 0) onError(cinfo);
}

}  // namespace

// Runs work on a decompressor reading fileBytes; an error of libjpeg ends it
// and its message is returned (empty when all went well).
template <class Work>
std::string withDecompressor(const std::string& fileBytes, Work&& work) {
  jpeg_decompress_struct cinfo{};
  ErrorManager err{};
  cinfo.err = jpeg_std_error(&err.base);
  err.base.error_exit = onError;
  err.base.emit_message = onMessage;
  // Set before the decompressor is created, so an error there lands here too; the zeroed cinfo
  // lets destroy run even then.
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return err.message;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(fileBytes.data()), (unsigned long)fileBytes.size());
  jpeg_read_header(&cinfo, TRUE);
  work(cinfo);
  jpeg_destroy_decompress(&cinfo);
  return {};
}

DecodedJpeg DecodeJpeg(const std::string& fileBytes, bool asGrey) {
  DecodedJpeg out;
  out.error = withDecompressor(fileBytes, [&](jpeg_decompress_struct& cinfo) {
    cinfo.out_color_space = asGrey || cinfo.num_components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_start_decompress(&cinfo);
    out.width = int(cinfo.output_width);
    out.height = int(cinfo.output_height);
    out.components = cinfo.output_components;
    out.pixels.resize(std::size_t(out.width) * out.height * out.components);
    while (cinfo.output_scanline < cinfo.output_height) {
      // Rows are packed without padding: at width 5 with 3 components, scanline 2 starts at byte
      // 30.
      JSAMPROW row = out.pixels.data() + std::size_t(cinfo.output_scanline) * out.width * out.components;
      jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
  });
  out.ok = out.error.empty();
  return out;
}

JpegCoefficients ReadJpegCoefficients(const std::string& fileBytes) {
  JpegCoefficients out;
  out.error = withDecompressor(fileBytes, [&](jpeg_decompress_struct& cinfo) {
    // Gives the coefficients as stored, with no dequantising or inverse transform.
    jvirt_barray_ptr* arrays = jpeg_read_coefficients(&cinfo);
    out.components.resize(std::size_t(cinfo.num_components));
    for (int ci = 0; ci < cinfo.num_components; ++ci) {
      const jpeg_component_info* comp = &cinfo.comp_info[ci];
      JpegCoefficients::Component& c = out.components[std::size_t(ci)];
      c.blocksWide = int(comp->width_in_blocks);
      c.blocksHigh = int(comp->height_in_blocks);
      c.blocks.resize(std::size_t(c.blocksWide) * c.blocksHigh * 64);
      for (int by = 0; by < c.blocksHigh; ++by) {
        JBLOCKARRAY rows = (*cinfo.mem->access_virt_barray)((j_common_ptr)&cinfo, arrays[ci], JDIMENSION(by), 1, FALSE);
        // In a grid 3 blocks wide, block (1, 2) starts at (2 * 3 + 1) * 64 = 448.
        for (int bx = 0; bx < c.blocksWide; ++bx)
          for (int k = 0; k < 64; ++k) c.blocks[(std::size_t(by) * c.blocksWide + bx) * 64 + k] = rows[0][bx][k];
      }
    }
    jpeg_finish_decompress(&cinfo);
  });
  out.ok = out.error.empty();
  return out;
}

std::string EncodeJpegReference(const std::uint8_t* rgb, int width, int height, int quality) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr err{};
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // With a null buffer libjpeg allocates the output itself, and the caller must free it; pointer
  // and size are final only after jpeg_finish_compress.
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = JDIMENSION(width);
  cinfo.image_height = JDIMENSION(height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  // TRUE keeps the quantiser steps within 1 to 255, as baseline needs.
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<std::uint8_t*>(rgb) + std::size_t(cinfo.next_scanline) * width * 3;
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  std::string out(reinterpret_cast<const char*>(buffer), size);
  jpeg_destroy_compress(&cinfo);
  std::free(buffer);
  return out;
}

double Psnr(const std::uint8_t* a, const std::uint8_t* b, std::size_t n) {
  double sum = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double d = double(a[i]) - double(b[i]);
    sum += d * d;
  }
  // Equal inputs, or n of 0, would divide by zero below. If each byte differs by 1, the mean
  // square is 1 and the result about 48.1 dB.
  if (sum == 0) return 99.0;
  return 10.0 * std::log10(255.0 * 255.0 / (sum / double(n)));
}

}  // namespace testsupport
