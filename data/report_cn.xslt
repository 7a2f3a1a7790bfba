<?xml version="1.0" encoding="UTF-8"?>
<!--
  Quorel design report, Simplified Chinese (the English sheet reporten.xslt with Chinese labels).

  Turns the design engine's result file (quorelresult) into one HTML page. Conventions of the
  result file that this sheet relies on:
  - Unit labels and the water-quality texts hold HTML character references ("m&sup3;/h" once the
    XML is read); they come from the engine's own tables and are copied as HTML source.
  - The designer, project, date and design basis texts are HTML source as well: "<" and ">" of
    the user's text stand as "&lt;" and "&gt;", a line break as "<br />". The "text" template
    turns them back into characters and line breaks, so no user text can become markup.
  - A section whose "shown" attribute is "false" is left out.
-->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"
              doctype-public="-//W3C//DTD HTML 4.01//EN" doctype-system="http://www.w3.org/TR/html4/strict.dtd"/>
  <xsl:strip-space elements="*"/>

  <xsl:variable name="r" select="/quorelresult"/>

  <!-- ===================================================================== page -->
  <xsl:template match="/">
    <html lang="zh-CN">
      <head>
        <title>
          <xsl:text>设计报告：</xsl:text>
          <xsl:call-template name="text">
            <xsl:with-param name="t" select="$r/projectinfo/@name"/>
            <xsl:with-param name="flat" select="true()"/>
          </xsl:call-template>
        </title>
        <style type="text/css">
          body { font-family: "WenQuanYi Micro Hei", "Noto Sans CJK SC", "Microsoft YaHei", sans-serif; font-size: 10pt;
                 color: #1a1a1a; background: #ffffff; margin: 16px 24px; }
          h1 { font-size: 17pt; color: #0b4f78; border-bottom: 3px solid #0b4f78; padding-bottom: 4px; }
          h2 { font-size: 12.5pt; color: #0b4f78; border-bottom: 1px solid #9ab8cc; margin-top: 22px;
               padding-bottom: 2px; }
          h3 { font-size: 10.5pt; color: #2b5d7c; margin: 12px 0 4px 0; }
          table { border-collapse: collapse; margin: 4px 0 8px 0; }
          th, td { border: 1px solid #b7c9d6; padding: 3px 8px; text-align: left; vertical-align: top; }
          th { background: #e4eef5; font-weight: bold; }
          td.num { text-align: right; white-space: nowrap; }
          table.pairs th { width: 230px; }
          table.pairs td { min-width: 180px; }
          tr.total td { font-weight: bold; background: #f2f6f9; }
          tr.warning td { background: #fff4e0; }
          tr.nowarning td { color: #2e6b2e; }
          p.note { color: #8a5a00; font-style: italic; margin: 2px 0 8px 0; }
          div.pfd { margin: 8px 0 12px 0; }
          div.pfd img { border: 1px solid #b7c9d6; }
          div.basis { border: 1px solid #b7c9d6; padding: 6px 8px; background: #fafcfd; }
          .unit { color: #4d4d4d; }
        </style>
      </head>
      <body>
        <h1>超滤系统设计报告</h1>
        <xsl:apply-templates select="$r/projectinfo"/>
        <xsl:call-template name="diagrams"/>
        <xsl:apply-templates select="$r/feedwater[@shown='true']"/>
        <xsl:apply-templates select="$r/productwater[@shown='true']"/>
        <xsl:apply-templates select="$r/systeminfo[@shown='true']"/>
        <xsl:apply-templates select="$r/backwash"/>
        <xsl:apply-templates select="$r/ceb"/>
        <xsl:apply-templates select="$r/cip"/>
        <xsl:apply-templates select="$r/flowtable[@shown='true']"/>
        <xsl:apply-templates select="$r/tanktable[@shown='true']"/>
        <xsl:apply-templates select="$r/valvetable[@shown='true']"/>
        <xsl:apply-templates select="$r/chemicaltable[@shown='true']"/>
        <xsl:apply-templates select="$r/powertable[@shown='true']"/>
        <xsl:apply-templates select="$r/powercosttable[@shown='true']"/>
        <xsl:apply-templates select="$r/chemcosttable[@shown='true']"/>
        <xsl:apply-templates select="$r/totalcosttable[@shown='true']"/>
        <xsl:apply-templates select="$r/bwparamtable[@shown='true']"/>
        <xsl:apply-templates select="$r/opctable[@shown='true']"/>
        <xsl:apply-templates select="$r/designwarnings"/>
      </body>
    </html>
  </xsl:template>

  <!-- ===================================================================== helpers -->

  <!-- A text of the user (HTML source with "&lt;", "&gt;" and "<br />") as characters and line
       breaks; with flat, a line break becomes a blank. Long texts are halved at a point where no
       escape sequence is cut, so the recursion stays shallow for any length. -->
  <xsl:template name="text">
    <xsl:param name="t"/>
    <xsl:param name="flat" select="false()"/>
    <xsl:variable name="n" select="string-length($t)"/>
    <xsl:choose>
      <xsl:when test="$n &gt; 64">
        <xsl:variable name="mid" select="floor($n div 2)"/>
        <xsl:variable name="second" select="substring($t, $mid + 1)"/>
        <xsl:variable name="ka" select="string-length(substring-before($second, '&amp;')) + $n * number(not(contains($second, '&amp;')))"/>
        <xsl:variable name="kl" select="string-length(substring-before($second, '&lt;')) + $n * number(not(contains($second, '&lt;')))"/>
        <xsl:variable name="k" select="$ka * number($ka &lt;= $kl) + $kl * number($kl &lt; $ka)"/>
        <!-- Cut before the next escape after the middle; without one, past the longest escape
             that can begin at the middle. -->
        <xsl:variable name="cut" select="$mid + $k * number($k &lt; $n) + 5 * number($k &gt;= $n)"/>
        <xsl:call-template name="text">
          <xsl:with-param name="t" select="substring($t, 1, $cut)"/>
          <xsl:with-param name="flat" select="$flat"/>
        </xsl:call-template>
        <xsl:call-template name="text">
          <xsl:with-param name="t" select="substring($t, $cut + 1)"/>
          <xsl:with-param name="flat" select="$flat"/>
        </xsl:call-template>
      </xsl:when>
      <xsl:when test="contains($t, '&amp;') or contains($t, '&lt;')">
        <xsl:variable name="pa" select="string-length(substring-before($t, '&amp;')) + $n * number(not(contains($t, '&amp;')))"/>
        <xsl:variable name="pl" select="string-length(substring-before($t, '&lt;')) + $n * number(not(contains($t, '&lt;')))"/>
        <xsl:choose>
          <xsl:when test="$pa &lt; $pl">
            <xsl:value-of select="substring($t, 1, $pa)"/>
            <xsl:variable name="rest" select="substring($t, $pa + 1)"/>
            <xsl:choose>
              <xsl:when test="starts-with($rest, '&amp;lt;')">
                <xsl:text>&lt;</xsl:text>
                <xsl:call-template name="text">
                  <xsl:with-param name="t" select="substring($rest, 5)"/>
                  <xsl:with-param name="flat" select="$flat"/>
                </xsl:call-template>
              </xsl:when>
              <xsl:when test="starts-with($rest, '&amp;gt;')">
                <xsl:text>&gt;</xsl:text>
                <xsl:call-template name="text">
                  <xsl:with-param name="t" select="substring($rest, 5)"/>
                  <xsl:with-param name="flat" select="$flat"/>
                </xsl:call-template>
              </xsl:when>
              <xsl:otherwise>
                <xsl:text>&amp;</xsl:text>
                <xsl:call-template name="text">
                  <xsl:with-param name="t" select="substring($rest, 2)"/>
                  <xsl:with-param name="flat" select="$flat"/>
                </xsl:call-template>
              </xsl:otherwise>
            </xsl:choose>
          </xsl:when>
          <xsl:otherwise>
            <xsl:value-of select="substring($t, 1, $pl)"/>
            <xsl:variable name="rest" select="substring($t, $pl + 1)"/>
            <xsl:choose>
              <xsl:when test="starts-with($rest, '&lt;br /&gt;')">
                <xsl:choose>
                  <xsl:when test="$flat"><xsl:text> </xsl:text></xsl:when>
                  <xsl:otherwise><br/></xsl:otherwise>
                </xsl:choose>
                <xsl:call-template name="text">
                  <xsl:with-param name="t" select="substring($rest, 7)"/>
                  <xsl:with-param name="flat" select="$flat"/>
                </xsl:call-template>
              </xsl:when>
              <xsl:otherwise>
                <xsl:text>&lt;</xsl:text>
                <xsl:call-template name="text">
                  <xsl:with-param name="t" select="substring($rest, 2)"/>
                  <xsl:with-param name="flat" select="$flat"/>
                </xsl:call-template>
              </xsl:otherwise>
            </xsl:choose>
          </xsl:otherwise>
        </xsl:choose>
      </xsl:when>
      <xsl:otherwise>
        <xsl:value-of select="$t"/>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- An engine label (unit or water-quality text) with its character references; the time units in Chinese. -->
  <xsl:template name="label">
    <xsl:param name="t"/>
    <xsl:choose>
      <xsl:when test="$t = 'day' or $t = 'day(s)'">天</xsl:when>
      <xsl:when test="$t = 'h'">小时</xsl:when>
      <xsl:when test="$t = 'min'">分钟</xsl:when>
      <xsl:when test="$t = 's'">秒</xsl:when>
      <xsl:otherwise><xsl:value-of select="$t" disable-output-escaping="yes"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- A number followed by its unit. -->
  <xsl:template name="vu">
    <xsl:param name="v"/>
    <xsl:param name="u"/>
    <xsl:value-of select="$v"/>
    <xsl:if test="string($u) != ''">
      <xsl:text> </xsl:text>
      <span class="unit"><xsl:call-template name="label"><xsl:with-param name="t" select="$u"/></xsl:call-template></span>
    </xsl:if>
  </xsl:template>

  <!-- The value and unit of an element such as <flux value='..' unit='..' />. -->
  <xsl:template match="*" mode="vu">
    <xsl:call-template name="vu">
      <xsl:with-param name="v" select="@value"/>
      <xsl:with-param name="u" select="@unit"/>
    </xsl:call-template>
  </xsl:template>

  <!-- One row of a two-column table. -->
  <xsl:template name="pair">
    <xsl:param name="name"/>
    <xsl:param name="node"/>
    <tr><th><xsl:value-of select="$name"/></th><td><xsl:apply-templates select="$node" mode="vu"/></td></tr>
  </xsl:template>

  <!-- An image path as a URL: the characters that would end the path are escaped. -->
  <xsl:template name="url">
    <xsl:param name="t"/>
    <xsl:variable name="n" select="string-length($t)"/>
    <xsl:choose>
      <xsl:when test="$n &gt; 32">
        <xsl:call-template name="url"><xsl:with-param name="t" select="substring($t, 1, floor($n div 2))"/></xsl:call-template>
        <xsl:call-template name="url"><xsl:with-param name="t" select="substring($t, floor($n div 2) + 1)"/></xsl:call-template>
      </xsl:when>
      <xsl:when test="contains($t, '%')">
        <xsl:call-template name="url"><xsl:with-param name="t" select="substring-before($t, '%')"/></xsl:call-template>
        <xsl:text>%25</xsl:text>
        <xsl:call-template name="url"><xsl:with-param name="t" select="substring-after($t, '%')"/></xsl:call-template>
      </xsl:when>
      <xsl:when test="contains($t, '#')">
        <xsl:call-template name="url"><xsl:with-param name="t" select="substring-before($t, '#')"/></xsl:call-template>
        <xsl:text>%23</xsl:text>
        <xsl:call-template name="url"><xsl:with-param name="t" select="substring-after($t, '#')"/></xsl:call-template>
      </xsl:when>
      <xsl:when test="contains($t, '?')">
        <xsl:call-template name="url"><xsl:with-param name="t" select="substring-before($t, '?')"/></xsl:call-template>
        <xsl:text>%3F</xsl:text>
        <xsl:call-template name="url"><xsl:with-param name="t" select="substring-after($t, '?')"/></xsl:call-template>
      </xsl:when>
      <xsl:otherwise><xsl:value-of select="$t"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template name="yesno">
    <xsl:param name="b"/>
    <xsl:choose>
      <xsl:when test="$b = 'true'">是</xsl:when>
      <xsl:otherwise>否</xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- ===================================================================== project -->
  <xsl:template match="projectinfo">
    <table class="pairs">
      <tr><th>项目</th><td><xsl:call-template name="text"><xsl:with-param name="t" select="@name"/></xsl:call-template></td></tr>
      <tr><th>设计者</th><td><xsl:call-template name="text"><xsl:with-param name="t" select="@designer"/></xsl:call-template></td></tr>
      <tr><th>日期</th><td><xsl:call-template name="text"><xsl:with-param name="t" select="@date"/></xsl:call-template></td></tr>
      <xsl:if test="$r/module/@name != ''">
        <tr><th>膜组件</th><td><xsl:value-of select="$r/module/@name"/></td></tr>
      </xsl:if>
    </table>
  </xsl:template>

  <xsl:template name="diagrams">
    <h2>工艺流程图</h2>
    <xsl:apply-templates select="$r/pfdimgpath"/>
    <h3>概览</h3>
    <xsl:apply-templates select="$r/pfd1imgpath"/>
  </xsl:template>

  <xsl:template match="pfdimgpath | pfd1imgpath">
    <div class="pfd">
      <img>
        <xsl:attribute name="src"><xsl:call-template name="url"><xsl:with-param name="t" select="@url"/></xsl:call-template></xsl:attribute>
        <xsl:attribute name="alt">工艺流程图</xsl:attribute>
      </img>
    </div>
  </xsl:template>

  <!-- ===================================================================== feed and product water -->
  <xsl:template name="waterclass">
    <xsl:param name="c"/>
    <xsl:choose>
      <xsl:when test="$c = 0">污水</xsl:when>
      <xsl:when test="$c = 1">地表水（浊度15 NTU及以上）</xsl:when>
      <xsl:when test="$c = 2">地表水（浊度低于15 NTU）</xsl:when>
      <xsl:when test="$c = 3">海水</xsl:when>
      <xsl:when test="$c = 4">经预处理的地表水</xsl:when>
      <xsl:when test="$c = 5">市政自来水</xsl:when>
      <xsl:when test="$c = 6">地下水</xsl:when>
      <xsl:otherwise><xsl:value-of select="$c"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="feedwater">
    <h2>进水</h2>
    <table class="pairs">
      <tr><th>水源类型</th><td><xsl:call-template name="waterclass"><xsl:with-param name="c" select="@type"/></xsl:call-template></td></tr>
      <tr>
        <th>最低温度</th>
        <td><xsl:call-template name="vu"><xsl:with-param name="v" select="feedtemperature/@minvalue"/><xsl:with-param name="u" select="feedtemperature/@unit"/></xsl:call-template></td>
      </tr>
      <tr>
        <th>设计温度</th>
        <td><xsl:call-template name="vu"><xsl:with-param name="v" select="feedtemperature/@avgvalue"/><xsl:with-param name="u" select="feedtemperature/@unit"/></xsl:call-template></td>
      </tr>
      <xsl:call-template name="quality"><xsl:with-param name="name">浊度</xsl:with-param><xsl:with-param name="e" select="feedntu"/></xsl:call-template>
      <xsl:call-template name="quality"><xsl:with-param name="name">总有机碳（TOC）</xsl:with-param><xsl:with-param name="e" select="feedtoc"/></xsl:call-template>
      <xsl:call-template name="quality"><xsl:with-param name="name">悬浮物（TSS）</xsl:with-param><xsl:with-param name="e" select="feedtss"/></xsl:call-template>
    </table>
    <xsl:if test="string(designbasis) != ''">
      <h3>设计依据</h3>
      <div class="basis"><xsl:call-template name="text"><xsl:with-param name="t" select="string(designbasis)"/></xsl:call-template></div>
    </xsl:if>
  </xsl:template>

  <!-- A water-quality class: "0" means the value is not known. -->
  <xsl:template name="quality">
    <xsl:param name="name"/>
    <xsl:param name="e"/>
    <tr>
      <th><xsl:value-of select="$name"/></th>
      <td>
        <xsl:choose>
          <xsl:when test="$e/@value = '0'">未知</xsl:when>
          <xsl:otherwise>
            <xsl:call-template name="label"><xsl:with-param name="t" select="$e/@value"/></xsl:call-template>
            <xsl:text> </xsl:text>
            <span class="unit"><xsl:value-of select="$e/@unit"/></span>
          </xsl:otherwise>
        </xsl:choose>
      </td>
    </tr>
  </xsl:template>

  <xsl:template match="productwater">
    <h2>产水</h2>
    <table class="pairs">
      <tr>
        <th>浊度</th>
        <td>
          <xsl:call-template name="label"><xsl:with-param name="t" select="prodntu/@value"/></xsl:call-template>
          <xsl:text> </xsl:text>
          <span class="unit"><xsl:value-of select="prodntu/@unit"/></span>
        </td>
      </tr>
      <tr><th>污染指数（SDI）</th><td><xsl:call-template name="label"><xsl:with-param name="t" select="prodsdi/@value"/></xsl:call-template></td></tr>
    </table>
  </xsl:template>

  <!-- ===================================================================== system -->
  <xsl:template match="systeminfo">
    <h2>系统</h2>
    <table class="pairs">
      <tr>
        <th>设计方式</th>
        <td>
          <xsl:choose>
            <xsl:when test="@bsameflux = 'true'">恒通量</xsl:when>
            <xsl:otherwise>恒压</xsl:otherwise>
          </xsl:choose>
        </td>
      </tr>
      <tr><th>大型系统</th><td><xsl:call-template name="yesno"><xsl:with-param name="b" select="@blargesystem"/></xsl:call-template></td></tr>
      <tr><th>运行套数</th><td><xsl:value-of select="$r/skids/@number"/></td></tr>
      <tr><th>备用套数</th><td><xsl:value-of select="$r/skids/@backupnumber"/></td></tr>
      <tr><th>每套膜组件数</th><td><xsl:value-of select="$r/moduleperskid/@number"/></td></tr>
      <tr><th>运行膜组件数</th><td><xsl:value-of select="$r/totalmodule/@number"/></td></tr>
      <tr><th>备用膜组件数</th><td><xsl:value-of select="$r/totalmodule/@backupnumber"/></td></tr>
      <tr>
        <th>过滤方式</th>
        <td>
          <xsl:choose>
            <xsl:when test="$r/filtratemode/@value = 1">错流</xsl:when>
            <xsl:otherwise>全流过滤（死端过滤）</xsl:otherwise>
          </xsl:choose>
        </td>
      </tr>
      <tr>
        <th>产水通量（设计温度）</th>
        <td><xsl:call-template name="vu"><xsl:with-param name="v" select="$r/filtrateflux/@valuea"/><xsl:with-param name="u" select="$r/filtrateflux/@unit"/></xsl:call-template></td>
      </tr>
      <tr>
        <th>产水通量（最低温度）</th>
        <td><xsl:call-template name="vu"><xsl:with-param name="v" select="$r/filtrateflux/@valuem"/><xsl:with-param name="u" select="$r/filtrateflux/@unit"/></xsl:call-template></td>
      </tr>
      <tr>
        <th>CIP期间产水通量（设计温度）</th>
        <td><xsl:call-template name="vu"><xsl:with-param name="v" select="$r/filtratefluxdurcip/@valuea"/><xsl:with-param name="u" select="$r/filtratefluxdurcip/@unit"/></xsl:call-template></td>
      </tr>
      <tr>
        <th>CIP期间产水通量（最低温度）</th>
        <td><xsl:call-template name="vu"><xsl:with-param name="v" select="$r/filtratefluxdurcip/@valuem"/><xsl:with-param name="u" select="$r/filtratefluxdurcip/@unit"/></xsl:call-template></td>
      </tr>
      <xsl:call-template name="pair"><xsl:with-param name="name">回收率</xsl:with-param><xsl:with-param name="node" select="$r/recovery"/></xsl:call-template>
      <tr>
        <th>初始跨膜压差（设计温度）</th>
        <td><xsl:call-template name="vu"><xsl:with-param name="v" select="$r/initialtmp/@valuea"/><xsl:with-param name="u" select="$r/initialtmp/@unit"/></xsl:call-template></td>
      </tr>
      <tr>
        <th>初始跨膜压差（最低温度）</th>
        <td><xsl:call-template name="vu"><xsl:with-param name="v" select="$r/initialtmp/@valuem"/><xsl:with-param name="u" select="$r/initialtmp/@unit"/></xsl:call-template></td>
      </tr>
      <xsl:call-template name="pair"><xsl:with-param name="name">单套产水流量</xsl:with-param><xsl:with-param name="node" select="$r/perskidproductflow"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name">产水出口压力</xsl:with-param><xsl:with-param name="node" select="$r/productpressure"/></xsl:call-template>
      <tr><th>药剂储存</th><td><xsl:call-template name="vu"><xsl:with-param name="v" select="$r/chemstorage/@days"/><xsl:with-param name="u" select="$r/chemstorage/@unit"/></xsl:call-template></td></tr>
    </table>
    <xsl:apply-templates select="$r/module"/>
    <xsl:apply-templates select="$r/strainer"/>
  </xsl:template>

  <!-- Each dimension in two units on one row. -->
  <xsl:template match="module">
    <h3>膜组件 <xsl:value-of select="@name"/></h3>
    <table class="pairs">
      <tr><th>膜面积</th><td><xsl:call-template name="twounits"><xsl:with-param name="e" select="area"/></xsl:call-template></td></tr>
      <tr><th>长度</th><td><xsl:call-template name="twounits"><xsl:with-param name="e" select="length"/></xsl:call-template></td></tr>
      <tr><th>容积</th><td><xsl:call-template name="twounits"><xsl:with-param name="e" select="cubage"/></xsl:call-template></td></tr>
    </table>
  </xsl:template>

  <xsl:template name="twounits">
    <xsl:param name="e"/>
    <xsl:apply-templates select="$e[1]" mode="vu"/>
    <xsl:if test="$e[2]">
      <xsl:text> (</xsl:text><xsl:apply-templates select="$e[2]" mode="vu"/><xsl:text>)</xsl:text>
    </xsl:if>
  </xsl:template>

  <xsl:template match="strainer">
    <h3>预过滤器</h3>
    <table class="pairs">
      <xsl:call-template name="pair"><xsl:with-param name="name">回收率</xsl:with-param><xsl:with-param name="node" select="recovery"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name">孔径</xsl:with-param><xsl:with-param name="node" select="poresize"/></xsl:call-template>
    </table>
  </xsl:template>

  <!-- ===================================================================== backwash, CEB, CIP -->
  <xsl:template match="backwash">
    <h2>反洗</h2>
    <table class="pairs">
      <tr>
        <th>反洗水源</th>
        <td>
          <xsl:choose>
            <xsl:when test="@watertype = 1">反渗透浓水</xsl:when>
            <xsl:when test="@watertype = 2">反渗透产水</xsl:when>
            <xsl:otherwise>超滤产水</xsl:otherwise>
          </xsl:choose>
        </td>
      </tr>
      <tr>
        <th>正洗水源</th>
        <td>
          <xsl:choose>
            <xsl:when test="@ffwithfiltratewater = 1">超滤产水</xsl:when>
            <xsl:when test="@ffwithfiltratewater = 2">其他水源</xsl:when>
            <xsl:otherwise>进水</xsl:otherwise>
          </xsl:choose>
        </td>
      </tr>
      <tr>
        <th>氧化剂投加</th>
        <td>
          <xsl:choose>
            <xsl:when test="@oxdloc = 'atsource'">在水源处投加</xsl:when>
            <xsl:otherwise>在反洗水中投加</xsl:otherwise>
          </xsl:choose>
        </td>
      </tr>
      <xsl:call-template name="pair"><xsl:with-param name="name">反洗通量</xsl:with-param><xsl:with-param name="node" select="flux"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name">单支膜组件气洗流量</xsl:with-param><xsl:with-param name="node" select="airflow"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name">单支膜组件正洗流量</xsl:with-param><xsl:with-param name="node" select="ffflow"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name">反洗间隔</xsl:with-param><xsl:with-param name="node" select="bwfreq"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name">气洗间隔</xsl:with-param><xsl:with-param name="node" select="airfreq"/></xsl:call-template>
      <tr><th>反洗重复次数</th><td><xsl:value-of select="bwrepeatetime/@value"/></td></tr>
      <tr><th>同时反洗套数</th><td><xsl:value-of select="bwskid/@value"/></td></tr>
    </table>
    <h3>反洗步骤</h3>
    <table>
      <tr>
        <th>进气</th><th>排放</th><th>反洗1</th><th>反洗2</th><th>正洗</th><th>阀门动作</th>
      </tr>
      <tr>
        <xsl:apply-templates select="duration/@airinlet" mode="duration"/>
        <xsl:apply-templates select="duration/@bleeding" mode="duration"/>
        <xsl:apply-templates select="duration/@bw1" mode="duration"/>
        <xsl:apply-templates select="duration/@bw2" mode="duration"/>
        <xsl:apply-templates select="duration/@ff" mode="duration"/>
        <xsl:apply-templates select="duration/@valveact" mode="duration"/>
      </tr>
    </table>
  </xsl:template>

  <xsl:template match="@*" mode="duration">
    <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="."/><xsl:with-param name="u" select="../@unit"/></xsl:call-template></td>
  </xsl:template>

  <xsl:template match="ceb">
    <h2>化学加强反洗（CEB）</h2>
    <table class="pairs">
      <xsl:call-template name="pair"><xsl:with-param name="name">CEB通量</xsl:with-param><xsl:with-param name="node" select="flux"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name">碱性CEB间隔</xsl:with-param><xsl:with-param name="node" select="alkfreq"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name">酸性CEB间隔</xsl:with-param><xsl:with-param name="node" select="acdfreq"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name">加药时间</xsl:with-param><xsl:with-param name="node" select="dosingduration"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name">浸泡时间</xsl:with-param><xsl:with-param name="node" select="soakduration"/></xsl:call-template>
    </table>
  </xsl:template>

  <xsl:template match="cip">
    <h2>化学清洗（CIP）</h2>
    <table class="pairs">
      <tr>
        <th>清洗药剂</th>
        <td>
          <xsl:choose>
            <xsl:when test="@acid = 'true' and @alk = 'true'">酸和碱</xsl:when>
            <xsl:when test="@acid = 'true'">酸</xsl:when>
            <xsl:when test="@alk = 'true'">碱</xsl:when>
            <xsl:otherwise>无</xsl:otherwise>
          </xsl:choose>
        </td>
      </tr>
      <xsl:call-template name="pair"><xsl:with-param name="name">CIP间隔</xsl:with-param><xsl:with-param name="node" select="cipfreq"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name">单支膜组件清洗流量</xsl:with-param><xsl:with-param name="node" select="cleanflow"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name">清洗时间</xsl:with-param><xsl:with-param name="node" select="cleanduration"/></xsl:call-template>
      <tr><th>清洗液重复使用次数</th><td><xsl:value-of select="reusetime/@value"/></td></tr>
      <tr><th>同时清洗套数</th><td><xsl:value-of select="cleanskid/@value"/></td></tr>
    </table>
  </xsl:template>

  <!-- ===================================================================== tables -->
  <xsl:template name="flowname">
    <xsl:param name="t"/>
    <xsl:choose>
      <xsl:when test="$t = 'feedflow'">进水流量</xsl:when>
      <xsl:when test="$t = 'feednetflow'">净进水流量</xsl:when>
      <xsl:when test="$t = 'filtrategrossflow'">毛产水流量</xsl:when>
      <xsl:when test="$t = 'filtratenetflow'">净产水流量</xsl:when>
      <xsl:when test="$t = 'totalwasteflow'">总废水流量</xsl:when>
      <xsl:when test="$t = 'bwwasteflow'">反洗废水流量</xsl:when>
      <xsl:when test="$t = 'ffwasteflow'">正洗废水流量</xsl:when>
      <xsl:when test="$t = 'cebwasteflow'">CEB废水流量</xsl:when>
      <xsl:when test="$t = 'cipwasteflow'">CIP废水流量</xsl:when>
      <xsl:when test="$t = 'crossflow'">错流</xsl:when>
      <xsl:when test="$t = 'airflow'">空气流量</xsl:when>
      <xsl:otherwise><xsl:value-of select="$t"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="flowtable">
    <h2>流量</h2>
    <table>
      <tr><th>名称</th><th>最小值</th><th>最大值</th><th>平均值</th></tr>
      <xsl:for-each select="flow">
        <tr>
          <td><xsl:call-template name="flowname"><xsl:with-param name="t" select="@type"/></xsl:call-template></td>
          <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="@minimum"/><xsl:with-param name="u" select="@unit"/></xsl:call-template></td>
          <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="@maximum"/><xsl:with-param name="u" select="@unit"/></xsl:call-template></td>
          <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="@average"/><xsl:with-param name="u" select="@aunit"/></xsl:call-template></td>
        </tr>
      </xsl:for-each>
    </table>
  </xsl:template>

  <xsl:template name="tankname">
    <xsl:param name="t"/>
    <xsl:choose>
      <xsl:when test="$t = 'oxdtank'">氧化剂储罐</xsl:when>
      <xsl:when test="$t = 'cebacdtank'">CEB酸储罐</xsl:when>
      <xsl:when test="$t = 'cebalktank'">CEB碱储罐</xsl:when>
      <xsl:when test="$t = 'ceboxdtank'">CEB氧化剂储罐</xsl:when>
      <xsl:when test="$t = 'ciptank'">CIP清洗水箱</xsl:when>
      <xsl:when test="$t = 'ufpermeatetank'">超滤产水箱</xsl:when>
      <xsl:otherwise><xsl:value-of select="$t"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="tanktable">
    <h2>储罐</h2>
    <table>
      <tr><th>储罐</th><th>数量</th><th>容积</th></tr>
      <xsl:for-each select="tank">
        <tr>
          <td><xsl:call-template name="tankname"><xsl:with-param name="t" select="@type"/></xsl:call-template></td>
          <td class="num"><xsl:value-of select="@amount"/></td>
          <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="@cubage"/><xsl:with-param name="u" select="@unit"/></xsl:call-template></td>
        </tr>
      </xsl:for-each>
      <xsl:if test="not(tank)"><tr><td colspan="3">无储罐</td></tr></xsl:if>
    </table>
  </xsl:template>

  <xsl:template name="valvename">
    <xsl:param name="t"/>
    <xsl:choose>
      <xsl:when test="$t = 'feedvalve'">进水阀</xsl:when>
      <xsl:when test="$t = 'permeatevalve'">产水阀</xsl:when>
      <xsl:when test="$t = 'bwvalve'">反洗进水阀</xsl:when>
      <xsl:when test="$t = 'bwcontvalve'">反洗排水阀</xsl:when>
      <xsl:when test="$t = 'ffvalve'">正洗进水阀</xsl:when>
      <xsl:when test="$t = 'ffcontvalve'">正洗排水阀</xsl:when>
      <xsl:when test="$t = 'airvalve'">进气阀</xsl:when>
      <xsl:otherwise><xsl:value-of select="$t"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="valvetable">
    <h2>自动阀门</h2>
    <table>
      <tr><th>阀门</th><th>数量</th><th>压力等级</th><th>设计流速</th><th>管径</th><th>公称尺寸</th></tr>
      <xsl:for-each select="valve">
        <tr>
          <td><xsl:call-template name="valvename"><xsl:with-param name="t" select="@type"/></xsl:call-template></td>
          <td class="num"><xsl:value-of select="@amount"/></td>
          <td class="num"><xsl:value-of select="@class"/></td>
          <td class="num"><xsl:apply-templates select="velocity" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="size[1]" mode="vu"/></td>
          <td class="num">
            <xsl:choose>
              <xsl:when test="string(size[2]/@value) != ''">
                <xsl:value-of select="size[2]/@value"/>
                <xsl:call-template name="label"><xsl:with-param name="t" select="size[2]/@unit"/></xsl:call-template>
              </xsl:when>
              <xsl:otherwise>-</xsl:otherwise>
            </xsl:choose>
          </td>
        </tr>
      </xsl:for-each>
    </table>
  </xsl:template>

  <xsl:template name="chemicalname">
    <xsl:param name="t"/>
    <xsl:choose>
      <xsl:when test="$t = 'feedacid' or $t = 'feedacidcost'">进水加酸</xsl:when>
      <xsl:when test="$t = 'feedcoagulant' or $t = 'feedcoagulantcost'">进水混凝剂</xsl:when>
      <xsl:when test="$t = 'bwoxidant' or $t = 'bwoxidantcost'">氧化剂</xsl:when>
      <xsl:when test="$t = 'cebacid' or $t = 'cebacidcost'">CEB酸</xsl:when>
      <xsl:when test="$t = 'cebalkali' or $t = 'cebalkalicost'">CEB碱</xsl:when>
      <xsl:when test="$t = 'ceboxidant' or $t = 'ceboxidantcost'">CEB氧化剂</xsl:when>
      <xsl:when test="$t = 'cipacid' or $t = 'cipacidcost'">CIP酸</xsl:when>
      <xsl:when test="$t = 'cipalkali' or $t = 'cipalkalicost'">CIP碱</xsl:when>
      <xsl:when test="$t = 'cipoxidant' or $t = 'cipoxidantcost'">CIP氧化剂</xsl:when>
      <xsl:when test="$t = 'total'">合计</xsl:when>
      <xsl:otherwise><xsl:value-of select="$t"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="chemicaltable">
    <h2>药剂</h2>
    <table>
      <tr>
        <th>用途</th><th>产品</th><th>投加量</th><th>单价</th><th>浓度</th><th>密度</th>
        <th>加药流量</th><th>消耗量</th>
      </tr>
      <xsl:for-each select="chemical[@type != 'total']">
        <tr>
          <td><xsl:call-template name="chemicalname"><xsl:with-param name="t" select="@type"/></xsl:call-template></td>
          <td><xsl:value-of select="@name"/></td>
          <td class="num"><xsl:apply-templates select="dosage" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="unitprice" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="concentrate" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="density" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="doseflow" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="wastage" mode="vu"/></td>
        </tr>
      </xsl:for-each>
      <xsl:for-each select="chemical[@type = 'total']">
        <tr class="total">
          <td colspan="7">总消耗量</td>
          <td class="num"><xsl:apply-templates select="wastage" mode="vu"/></td>
        </tr>
      </xsl:for-each>
    </table>
  </xsl:template>

  <xsl:template name="powername">
    <xsl:param name="t"/>
    <xsl:choose>
      <xsl:when test="$t = 'feedpump' or $t = 'feedpumps'">进水泵</xsl:when>
      <xsl:when test="$t = 'recirclepump' or $t = 'recirclepumps'">循环泵</xsl:when>
      <xsl:when test="$t = 'backwashpump' or $t = 'bwpumps'">反洗泵</xsl:when>
      <xsl:when test="$t = 'cippump' or $t = 'cippumps'">CIP清洗泵</xsl:when>
      <xsl:when test="$t = 'oxidantpump' or $t = 'coxdpumps'">氧化剂加药泵</xsl:when>
      <xsl:when test="$t = 'cebacidpump'">CEB加酸泵</xsl:when>
      <xsl:when test="$t = 'ceboxidantpump'">CEB氧化剂加药泵</xsl:when>
      <xsl:when test="$t = 'cebalkalipump'">CEB加碱泵</xsl:when>
      <xsl:when test="$t = 'cebdosepumps'">CEB加药泵</xsl:when>
      <xsl:when test="$t = 'ciptankheater'">CIP水箱加热器</xsl:when>
      <xsl:when test="$t = 'compressor'">空压机</xsl:when>
      <xsl:when test="$t = 'valveactuators'">阀门执行器</xsl:when>
      <xsl:when test="$t = 'instrumentation'">仪表</xsl:when>
      <xsl:when test="$t = 'total'">合计</xsl:when>
      <xsl:otherwise><xsl:value-of select="$t"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="powertable">
    <h2>能耗</h2>
    <table>
      <tr>
        <th>用电设备</th><th>泵效率</th><th>电机效率</th><th>最大扬程</th><th>设计扬程</th>
        <th>流量</th><th>能耗</th><th>运行时间比例</th><th>单位能耗</th>
      </tr>
      <xsl:for-each select="power[@type != 'total']">
        <tr>
          <td><xsl:call-template name="powername"><xsl:with-param name="t" select="@type"/></xsl:call-template></td>
          <td class="num"><xsl:value-of select="pumpefficiency/@value1"/></td>
          <td class="num"><xsl:value-of select="pumpefficiency/@value2"/></td>
          <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="pumphead/@maximum"/><xsl:with-param name="u" select="pumphead/@unit"/></xsl:call-template></td>
          <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="pumphead/@design"/><xsl:with-param name="u" select="pumphead/@unit"/></xsl:call-template></td>
          <td class="num"><xsl:apply-templates select="pumpflow" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="pumppower" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="active" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="powerconsumption" mode="vu"/></td>
        </tr>
      </xsl:for-each>
      <xsl:for-each select="power[@type = 'total']">
        <tr class="total">
          <td colspan="8">总单位能耗</td>
          <td class="num"><xsl:apply-templates select="powerconsumption" mode="vu"/></td>
        </tr>
      </xsl:for-each>
    </table>
  </xsl:template>

  <!-- ===================================================================== costs -->
  <xsl:template match="powercosttable">
    <h2>运行费用：电耗</h2>
    <xsl:if test="@knownprice != 'true'">
      <p class="note">未给出电价，费用按默认电价计算。</p>
    </xsl:if>
    <table>
      <tr><th>用电设备</th><th>单位能耗</th><th>电价</th><th>费用</th></tr>
      <xsl:for-each select="powercost">
        <tr>
          <td><xsl:call-template name="powername"><xsl:with-param name="t" select="@type"/></xsl:call-template></td>
          <td class="num"><xsl:apply-templates select="powerconsumption" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="unitprice" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="cost" mode="vu"/></td>
        </tr>
      </xsl:for-each>
      <tr class="total"><td colspan="3">每日电费</td><td class="num"><xsl:apply-templates select="totalpowercost" mode="vu"/></td></tr>
      <tr class="total"><td colspan="3">单位产水电费</td><td class="num"><xsl:apply-templates select="unitpowercost" mode="vu"/></td></tr>
    </table>
  </xsl:template>

  <xsl:template match="chemcosttable">
    <h2>运行费用：药剂</h2>
    <xsl:if test="totalchemicalcost/@knownprice != 'true'">
      <p class="note">标有“未给出”的价格未知，相应费用按默认价格计算。</p>
    </xsl:if>
    <table>
      <tr><th>药剂</th><th>单价</th><th>消耗量</th><th>费用</th></tr>
      <xsl:for-each select="chemicalcost">
        <tr>
          <td><xsl:call-template name="chemicalname"><xsl:with-param name="t" select="@type"/></xsl:call-template></td>
          <td class="num">
            <xsl:apply-templates select="unitprice" mode="vu"/>
            <xsl:if test="@knownprice != 'true'">（未给出）</xsl:if>
          </td>
          <td class="num"><xsl:apply-templates select="bulkusage" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="cost" mode="vu"/></td>
        </tr>
      </xsl:for-each>
      <tr class="total"><td colspan="3">每日药剂费用</td><td class="num"><xsl:apply-templates select="totalchemicalcost" mode="vu"/></td></tr>
      <tr class="total"><td colspan="3">单位产水药剂费用</td><td class="num"><xsl:apply-templates select="unitchemicalcost" mode="vu"/></td></tr>
    </table>
  </xsl:template>

  <xsl:template match="totalcosttable">
    <h2>总运行费用</h2>
    <xsl:if test="@knownprice != 'true'">
      <p class="note">部分价格未知，总费用中按默认价格计算。</p>
    </xsl:if>
    <table class="pairs">
      <xsl:call-template name="pair"><xsl:with-param name="name">每日费用</xsl:with-param><xsl:with-param name="node" select="cost"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name">单位产水费用</xsl:with-param><xsl:with-param name="node" select="unitcost"/></xsl:call-template>
    </table>
  </xsl:template>

  <!-- ===================================================================== operation tables -->
  <xsl:template match="bwparamtable">
    <h2>清洗间隔</h2>
    <table>
      <tr><th>操作</th><th>间隔</th><th>持续时间</th></tr>
      <tr>
        <td>反洗</td>
        <td class="num"><xsl:apply-templates select="$r/backwash/bwfreq" mode="vu"/></td>
        <td class="num">
          <xsl:call-template name="vu">
            <xsl:with-param name="v" select="$r/backwash/duration/@bw1 + $r/backwash/duration/@bw2"/>
            <xsl:with-param name="u" select="$r/backwash/duration/@unit"/>
          </xsl:call-template>
        </td>
      </tr>
      <tr>
        <td>气洗</td>
        <td class="num"><xsl:apply-templates select="$r/backwash/airfreq" mode="vu"/></td>
        <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="$r/backwash/duration/@airinlet"/><xsl:with-param name="u" select="$r/backwash/duration/@unit"/></xsl:call-template></td>
      </tr>
      <tr>
        <td>碱性CEB</td>
        <td class="num"><xsl:apply-templates select="$r/ceb/alkfreq" mode="vu"/></td>
        <td class="num"><xsl:apply-templates select="$r/ceb/soakduration" mode="vu"/></td>
      </tr>
      <tr>
        <td>酸性CEB</td>
        <td class="num"><xsl:apply-templates select="$r/ceb/acdfreq" mode="vu"/></td>
        <td class="num"><xsl:apply-templates select="$r/ceb/soakduration" mode="vu"/></td>
      </tr>
      <tr>
        <td>化学清洗</td>
        <td class="num"><xsl:apply-templates select="$r/cip/cipfreq" mode="vu"/></td>
        <td class="num"><xsl:apply-templates select="$r/cip/cleanduration" mode="vu"/></td>
      </tr>
    </table>
  </xsl:template>

  <xsl:template match="opctable">
    <h2>反洗操作顺序</h2>
    <xsl:variable name="d" select="$r/backwash/duration"/>
    <table>
      <tr><th>步骤</th><th>操作</th><th>持续时间</th></tr>
      <xsl:call-template name="step"><xsl:with-param name="n" select="1"/><xsl:with-param name="name">阀门切换至反洗</xsl:with-param><xsl:with-param name="v" select="$d/@valveact"/></xsl:call-template>
      <xsl:call-template name="step"><xsl:with-param name="n" select="2"/><xsl:with-param name="name">气洗</xsl:with-param><xsl:with-param name="v" select="$d/@airinlet"/></xsl:call-template>
      <xsl:call-template name="step"><xsl:with-param name="n" select="3"/><xsl:with-param name="name">排放</xsl:with-param><xsl:with-param name="v" select="$d/@bleeding"/></xsl:call-template>
      <xsl:call-template name="step"><xsl:with-param name="n" select="4"/><xsl:with-param name="name">反洗第一步</xsl:with-param><xsl:with-param name="v" select="$d/@bw1"/></xsl:call-template>
      <xsl:call-template name="step"><xsl:with-param name="n" select="5"/><xsl:with-param name="name">反洗第二步</xsl:with-param><xsl:with-param name="v" select="$d/@bw2"/></xsl:call-template>
      <xsl:call-template name="step"><xsl:with-param name="n" select="6"/><xsl:with-param name="name">正洗</xsl:with-param><xsl:with-param name="v" select="$d/@ff"/></xsl:call-template>
      <xsl:call-template name="step"><xsl:with-param name="n" select="7"/><xsl:with-param name="name">阀门切换至过滤</xsl:with-param><xsl:with-param name="v" select="$d/@valveact"/></xsl:call-template>
    </table>
  </xsl:template>

  <xsl:template name="step">
    <xsl:param name="n"/>
    <xsl:param name="name"/>
    <xsl:param name="v"/>
    <tr>
      <td class="num"><xsl:value-of select="$n"/></td>
      <td><xsl:value-of select="$name"/></td>
      <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="$v"/><xsl:with-param name="u" select="$r/backwash/duration/@unit"/></xsl:call-template></td>
    </tr>
  </xsl:template>

  <!-- ===================================================================== warnings -->
  <xsl:template name="warningtext">
    <xsl:param name="t"/>
    <xsl:variable name="n" select="string-length($t)"/>
    <xsl:choose>
      <xsl:when test="$t = 'filtratefluxlow'">设计产水通量低于该应用类型的最小通量。</xsl:when>
      <xsl:when test="$t = 'filtratefluxhigh'">设计产水通量高于该应用类型的最大通量。</xsl:when>
      <xsl:when test="$t = 'bwfluxlow'">反洗通量低于推荐范围。</xsl:when>
      <xsl:when test="$t = 'bwfluxhigh'">反洗通量高于推荐范围。</xsl:when>
      <xsl:when test="$t = 'cebfluxhigh'">CEB通量高于最大反洗通量。</xsl:when>
      <xsl:when test="$t = 'gasflowlow'">单支膜组件气洗流量低于推荐范围。</xsl:when>
      <xsl:when test="$t = 'gasflowhigh'">单支膜组件气洗流量高于推荐范围。</xsl:when>
      <xsl:when test="$t = 'ffflowlow'">单支膜组件正洗流量低于推荐范围。</xsl:when>
      <xsl:when test="$t = 'ffflowhigh'">单支膜组件正洗流量高于推荐范围。</xsl:when>
      <xsl:when test="$t = 'prodpresslow'">产水出口压力低于允许范围。</xsl:when>
      <xsl:when test="$t = 'prodpresshigh'">产水出口压力高于允许范围。</xsl:when>
      <xsl:when test="$t = 'mintemplow'">最低进水温度低于膜组件的运行温度范围。</xsl:when>
      <xsl:when test="$t = 'mintemphigh'">最低进水温度高于膜组件的运行温度范围。</xsl:when>
      <xsl:when test="$t = 'dgntemplow'">设计进水温度低于膜组件的运行温度范围。</xsl:when>
      <xsl:when test="$t = 'dgntemphigh'">设计进水温度高于膜组件的运行温度范围。</xsl:when>
      <xsl:when test="$t = 'feedntu'">进水浊度高于超滤允许的最高浊度。</xsl:when>
      <xsl:when test="$t = 'feedtoc'">进水总有机碳高于超滤允许的最高值。</xsl:when>
      <xsl:when test="$t = 'feedtss'">进水悬浮物高于超滤允许的最高值。</xsl:when>
      <xsl:when test="$t = 'bwfreqexceeded'">反洗间隔超出推荐范围。</xsl:when>
      <xsl:when test="$t = 'bw1durexceeded'">反洗第一步时间超出推荐范围。</xsl:when>
      <xsl:when test="$t = 'bw2durexceeded'">反洗第二步时间超出推荐范围。</xsl:when>
      <xsl:when test="$t = 'gasfreqexceeded'">气洗间隔超出推荐范围。</xsl:when>
      <xsl:when test="$t = 'bleeddurexceeded'">排放时间超出推荐范围。</xsl:when>
      <xsl:when test="$t = 'airinletdurexceeded'">进气时间超出推荐范围。</xsl:when>
      <xsl:when test="$t = 'ffdurexceeded'">正洗时间超出推荐范围。</xsl:when>
      <xsl:when test="$t = 'valveactdurexceeded'">阀门动作时间超出推荐范围。</xsl:when>
      <xsl:when test="$t = 'cebsoakdurexceeded'">CEB浸泡时间超出推荐范围。</xsl:when>
      <xsl:when test="$t = 'cipfrqexceeded'">CIP间隔超出推荐范围。</xsl:when>
      <xsl:when test="$t = 'cipdurexceeded'">CIP时间超出推荐范围。</xsl:when>
      <xsl:when test="$t = 'cipflowlow'">单支膜组件CIP流量低于推荐范围。</xsl:when>
      <xsl:when test="$t = 'cipflowhigh'">单支膜组件CIP流量高于推荐范围。</xsl:when>
      <xsl:when test="$t = 'tmphigh'">设计温度下的初始跨膜压差高于最高压力。</xsl:when>
      <xsl:when test="$t = 'feedpresshigh'">进水泵设计扬程高于最高压力。</xsl:when>
      <xsl:when test="$t = 'bwpresshigh'">反洗泵设计扬程高于最高压力。</xsl:when>
      <xsl:when test="$t = 'gaspresshigh'">空压机设计压力高于最高压力。</xsl:when>
      <xsl:when test="$n &gt; 3 and substring($t, $n - 2) = 'low'">
        <xsl:call-template name="valvename"><xsl:with-param name="t" select="substring($t, 1, $n - 3)"/></xsl:call-template>
        <xsl:text>管径小于最小规格。</xsl:text>
      </xsl:when>
      <xsl:when test="$n &gt; 4 and substring($t, $n - 3) = 'high'">
        <xsl:call-template name="valvename"><xsl:with-param name="t" select="substring($t, 1, $n - 4)"/></xsl:call-template>
        <xsl:text>管径大于最大规格。</xsl:text>
      </xsl:when>
      <xsl:otherwise><xsl:value-of select="$t"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>


  <xsl:template match="designwarnings">
    <h2>设计警告</h2>
    <table>
      <tr><th>警告</th><th>数值</th><th>下限</th><th>上限</th></tr>
      <xsl:for-each select="warning[. != '-None-']">
        <tr class="warning">
          <td><xsl:call-template name="warningtext"><xsl:with-param name="t" select="string(.)"/></xsl:call-template></td>
          <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="@normal"/><xsl:with-param name="u" select="@unit"/></xsl:call-template></td>
          <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="@lowlimit"/><xsl:with-param name="u" select="@unit"/></xsl:call-template></td>
          <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="@highlimit"/><xsl:with-param name="u" select="@unit"/></xsl:call-template></td>
        </tr>
      </xsl:for-each>
      <xsl:if test="not(warning[. != '-None-'])">
        <tr class="nowarning"><td colspan="4">无设计警告：所有检查的数值均在限值以内。</td></tr>
      </xsl:if>
    </table>
  </xsl:template>
</xsl:stylesheet>
